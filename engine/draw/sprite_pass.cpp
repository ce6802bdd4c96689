/*
 * Draws a camera's sprites in the order the draw list gives them. For each one it gathers layout,
 * flips and colours into options, builds a mesh in the object's local units and hands it to the
 * target with a map to screen pixels. The clip is shared state on the target, set before the loop
 * and lifted after it.
 */
#include "engine/draw/sprite_pass.h"

#include "engine/core/engine.h"
#include "engine/draw/draw_target.h"
#include "engine/draw/sprite_mesh.h"
#include "engine/draw/sprite_textures.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"

namespace tuvari {
namespace {

SpriteLayout LayoutOf(SpriteDrawMode mode) {
  switch (mode) {
    case SpriteDrawMode::Sliced: return SpriteLayout::Sliced;
    case SpriteDrawMode::Tiled: return SpriteLayout::Tiled;
    case SpriteDrawMode::Simple: break;
  }
  // Simple leaves the switch to arrive here, and so would a value outside the enum.
  return SpriteLayout::Simple;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Object-local units to screen pixels: the object's matrix flattened to the
// xy plane, then the orthographic camera.
Affine2 LocalToScreen(const Transform& transform, const Camera& camera) {
  const Matrix4x4 m = transform.LocalToWorldMatrix();
  auto screen = [&](Vector3 local) { return camera.WorldToScreenPoint(m.MultiplyPoint(local)).XY(); };
  // An affine map is fixed by where the origin and the two unit points land, so three projected
  // points replace a projection per vertex.
  return Affine2::FromPoints(screen({0, 0, 0}), screen({1, 0, 0}), screen({0, 1, 0}));
}

}  // namespace

void DrawSprite(DrawTarget& target, SpriteTextures& textures, SpriteRenderer& renderer, const Camera& camera) {
  const SpriteRef& sprite = renderer.GetSprite();
  // The size is divided by below, so zero must not get past this line.
  if (!sprite || sprite->pixelsPerUnit <= 0) return;
  const Bounds bounds = renderer.GetLocalBounds();
  const Rect local{bounds.Min().x, bounds.Min().y, bounds.size.x, bounds.size.y};
  SpriteMeshOptions options;
  options.layout = LayoutOf(renderer.GetDrawMode());
  options.unitsPerPixel = 1 / sprite->pixelsPerUnit;
  options.flipX = renderer.GetFlipX();
  options.flipY = renderer.GetFlipY();
  Color color = renderer.GetColor();
  if (const MaterialRef& material = renderer.GetSharedMaterial()) {
    options.textureOffset = material->GetTextureOffset();
    // Channels multiply: a renderer alpha of 0.5 under a material alpha of 0.5 draws at 0.25.
    color = Multiply(color, material->GetColor());
  }
  const Mesh mesh = BuildSpriteMesh(*sprite, local, options);
  target.DrawMesh(mesh, LocalToScreen(renderer.GetTransform(), camera), textures.Get(sprite), color);
}

void DrawCameraSprites(DrawTarget& target, SpriteTextures& textures, const Engine& engine, const Camera& camera) {
  target.SetClip(camera.GetPixelRect());
  for (SpriteRenderer* renderer : DrawList::Collect(engine, &camera)) DrawSprite(target, textures, *renderer, camera);
  target.SetClip(std::nullopt);
}

}  // namespace tuvari
