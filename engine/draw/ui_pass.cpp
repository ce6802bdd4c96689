/*
 * Draws the image, text and particle parts of one interface item, in that order, under the item's
 * clip. Each part builds its geometry in the element's local units and gets one affine map to the
 * screen from LocalToScreen, so rotation and scale come from the item's corners alone. Sprites
 * resolve to textures through the shared SpriteTextures, and text is handed on to TextPainter.
 */
#include "engine/draw/ui_pass.h"

#include "engine/draw/draw_target.h"
#include "engine/draw/image_fill.h"
#include "engine/draw/sprite_mesh.h"
#include "engine/draw/sprite_textures.h"
#include "engine/draw/text_painter.h"
#include "engine/draw/ui_text_spans.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_burst.h"

namespace tuvari {
namespace {

// The element's local units (relative to its pivot) to screen pixels, from its
// rectangle and the screen corners of that rectangle.
bool LocalToScreen(const UiDrawItem& item, Rect rect, Affine2& out) {
  // A rectangle with no width or height has no usable axes, and the divisions below would fail;
  // callers then draw nothing.
  if (rect.width == 0 || rect.height == 0) return false;
  // Corner 0 is the rectangle's minimum corner, 3 lies along its width and 1 along its height.
  // Dividing gives the screen step for one local unit.
  const Vector2 ex = (item.corners[3] - item.corners[0]) / rect.width;
  const Vector2 ey = (item.corners[1] - item.corners[0]) / rect.height;
  // The origin is where local (0, 0) lands. With rect.x -50, width 100 and corners at screen x 200
  // and 400, ex.x is 2 and the origin's x is 200 + 100 = 300.
  out = {item.corners[0] - ex * rect.x - ey * rect.y, ex, ey};
  return true;
}

SpriteLayout LayoutOf(const Image& image) {
  const SpriteRef& sprite = image.GetSprite();
  switch (image.type) {
    // Slicing needs borders; a sprite without them is stretched as a simple one.
    case Image::Type::Sliced: return sprite && sprite->HasBorder() ? SpriteLayout::Sliced : SpriteLayout::Simple;
    case Image::Type::Tiled: return SpriteLayout::Tiled;
    case Image::Type::Simple:
    // A filled image starts as a simple mesh, which DrawImage cuts down afterwards.
    case Image::Type::Filled: break;
  }
  return SpriteLayout::Simple;
}

float UnitsPerPixel(const Graphic& graphic, const Sprite& sprite) {
  Canvas* canvas = graphic.GetCanvas();
  const float reference = canvas ? canvas->GetReferencePixelsPerUnit() : 100.0f;
  // A reference of 100 and a sprite at 50 pixels per unit give 2 local units per sprite pixel. A
  // sprite value of zero or less falls back to 1 instead of dividing.
  return sprite.pixelsPerUnit > 0 ? reference / sprite.pixelsPerUnit : 1.0f;
}

Color WithMaterial(const Graphic& graphic, Color color) {
  const MaterialRef& material = graphic.GetSharedMaterial();
  if (!material) return color;
  const Color m = material->GetColor();
  return {color.r * m.r, color.g * m.g, color.b * m.b, color.a * m.a};
}

void DrawImage(DrawTarget& target, SpriteTextures& sprites, const UiDrawItem& item, Image& image) {
  Affine2 toScreen;
  if (!LocalToScreen(item, image.GetRectTransform().GetRect(), toScreen)) return;
  // The map comes from the full rectangle, but the mesh covers the draw rectangle, which can
  // differ from it. Both are in the same local units.
  const Rect area = image.GetDrawRect();
  const SpriteRef& sprite = image.GetSprite();
  Mesh mesh;
  if (sprite) {
    SpriteMeshOptions options;
    options.layout = LayoutOf(image);
    options.unitsPerPixel = UnitsPerPixel(image, *sprite);
    mesh = BuildSpriteMesh(*sprite, area, options);
  } else {
    mesh = BuildGrid(SimpleAxis(area.x, area.width), SimpleAxis(area.y, area.height));
  }
  // The fill works on the finished mesh, so it applies with or without a sprite.
  if (image.type == Image::Type::Filled)
    mesh = ApplyFill(mesh, area, image.fillMethod, image.fillOrigin, image.fillClockwise, image.GetFillAmount());
  target.DrawMesh(mesh, toScreen, sprites.Get(sprite), WithMaterial(image, item.color));
}

void DrawText(DrawTarget& target, SpriteTextures& sprites, TextPainter& texts, const UiDrawItem& item, Text& text) {
  const Rect rect = text.GetRectTransform().GetRect();
  Affine2 toScreen;
  if (!LocalToScreen(item, rect, toScreen)) return;
  const std::vector<TextSpan> spans = TextSpansOf(text, text.GetRuns(), WithMaterial(text, item.color));
  // The same rectangle sets the wrap size, the placement and the map, so the three must not drift
  // apart.
  texts.Draw(target, sprites, spans, TextOptionsOf(text, rect.size()), rect, toScreen);
}

void DrawParticles(DrawTarget& target, SpriteTextures& sprites, const UiDrawItem& item, UiParticleBurst& burst) {
  Affine2 toScreen;
  if (burst.Particles().empty() || !LocalToScreen(item, burst.GetRectTransform().GetRect(), toScreen)) return;
  SDL_Texture* texture = sprites.Get(burst.sprite);
  for (const UiParticle& p : burst.Particles()) {
    const float half = p.size / 2;
    float width = p.size;
    // The particle's size is its height, and the width follows the sprite's shape: size 20 with a
    // 64 by 32 sprite is 40 wide. Without a usable sprite the quad is square.
    if (burst.sprite && burst.sprite->rect.height > 0) width = p.size * burst.sprite->rect.width / burst.sprite->rect.height;
    const Mesh quad = BuildGrid(SimpleAxis(p.position.x - width / 2, width), SimpleAxis(p.position.y - half, p.size));
    // The alphas multiply, so a fading item fades its particles: 0.5 times 0.4 gives 0.2.
    target.DrawMesh(quad, toScreen, texture, item.color.WithAlpha(item.color.a * p.alpha));
  }
}

}  // namespace

void DrawUiItem(DrawTarget& target, SpriteTextures& sprites, TextPainter& texts, const UiDrawItem& item) {
  if (!item.Visible()) return;
  target.SetClip(item.clip);
  if (item.image) DrawImage(target, sprites, item, *item.image);
  if (item.text) DrawText(target, sprites, texts, item, *item.text);
  if (item.particles) DrawParticles(target, sprites, item, *item.particles);
  // The clip is state on the target, so it is cleared to keep it from cutting whatever is drawn
  // next.
  target.SetClip(std::nullopt);
}

}  // namespace tuvari
