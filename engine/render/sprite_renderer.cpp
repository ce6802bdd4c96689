/*
 * Works out how large a sprite is and where it lies: size, pivot and flips give a local rectangle,
 * the transform turns that into a world box, and cameras test the box for visibility. The box is
 * computed on each call, so it follows changes of sprite, size or transform without any
 * notification.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"

namespace tuvari {

void SpriteRenderer::SetSpriteByName(std::string_view libraryName) { sprite_ = SpriteLibrary::Get(libraryName); }

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
  drawMode_ = mode;
  // A size already set is kept. Without a sprite the size stays zero.
  if (mode != SpriteDrawMode::Simple && size_ == Vector2::Zero() && sprite_) size_ = sprite_->WorldSize();
}

Vector2 SpriteRenderer::GetSize() const {
  if (drawMode_ != SpriteDrawMode::Simple) return size_;
  return sprite_ ? sprite_->WorldSize() : Vector2::Zero();
}

void SpriteRenderer::SetSharedMaterial(MaterialRef material) {
  material_ = std::move(material);
  // Makes the next GetMaterial clone again, so edits made through it do not reach the shared
  // material.
  ownsMaterial_ = false;
}

const MaterialRef& SpriteRenderer::GetMaterial() {
  if (!ownsMaterial_) {
    material_ = material_ ? material_->Clone() : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return material_;
}

Bounds SpriteRenderer::GetLocalBounds() const {
  if (!sprite_) return {};
  const Vector2 size = GetSize();
  // The pivot is the object's origin; a flip mirrors the rectangle about it.
  const float px = flipX_ ? 1 - sprite_->pivot.x : sprite_->pivot.x;
  const float py = flipY_ ? 1 - sprite_->pivot.y : sprite_->pivot.y;
  // With pivot x 0.25 and width 4 the rectangle runs from -1 to 3; flipped, px is 0.75 and it runs
  // from -3 to 1.
  const Vector3 min{-px * size.x, -py * size.y, 0};
  return Bounds::FromMinMax(min, min + Vector3{size.x, size.y, 0});
}

Bounds SpriteRenderer::GetBounds() const {
  const Transform& t = GetTransform();
  if (!sprite_) return {t.GetPosition(), Vector3::Zero()};
  const Bounds local = GetLocalBounds();
  const Matrix4x4 m = t.LocalToWorldMatrix();
  const Vector3 lo = local.Min(), hi = local.Max();
  // Under rotation any corner can be the outermost, so all four are transformed and enclosed,
  // starting from a zero-size box at the first.
  Bounds world{m.MultiplyPoint(lo), Vector3::Zero()};
  world.Encapsulate(m.MultiplyPoint({hi.x, lo.y, 0}));
  world.Encapsulate(m.MultiplyPoint({lo.x, hi.y, 0}));
  world.Encapsulate(m.MultiplyPoint(hi));
  return world;
}

bool SpriteRenderer::IsDrawn() const { return IsAlive() && IsActiveAndEnabled() && sprite_ != nullptr; }

bool SpriteRenderer::IsVisibleFrom(const Camera& camera) const { return IsDrawn() && camera.Sees(GetBounds()); }

bool SpriteRenderer::IsVisible() const {
  if (!IsDrawn()) return false;
  const Bounds bounds = GetBounds();
  bool seen = false;
  GetEngine().VisitObjects(false, [&](GameObject& o) {
    for (Camera* camera : o.GetComponents<Camera>())
      if (camera->IsActiveAndEnabled() && camera->Sees(bounds)) seen = true;
    return !seen;
  });
  return seen;
}

}  // namespace tuvari
