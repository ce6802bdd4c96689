#pragma once
#include <string>
#include <string_view>

#include "engine/core/bounds.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace tuvari {

class Camera;

// How the sprite fills the drawn rectangle.
enum class SpriteDrawMode {
  Simple,  // the sprite at its own size
  Sliced,  // stretched to `size`, borders kept
  Tiled,   // repeated over `size`
};

// Draws a sprite at its object's transform. Pure model: the window's drawer
// and the headless run read it; nothing here draws.
class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(SpriteRef sprite) : sprite_(std::move(sprite)) {}

  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
  // By library name; an unknown name clears the sprite.
  void SetSpriteByName(std::string_view libraryName);

  // Tint multiplied into the sprite, alpha included.
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float GetAlpha() const { return color_.a; }
  // Replaces the alpha only.
  void SetAlpha(float alpha) { color_.a = alpha; }

  bool GetFlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool GetFlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  SpriteDrawMode GetDrawMode() const { return drawMode_; }
  // Switching to sliced or tiled with no size set takes the sprite's size.
  void SetDrawMode(SpriteDrawMode mode);
  // World units of the drawn rectangle before the transform: the sprite's own
  // size when simple, the set size when sliced or tiled.
  Vector2 GetSize() const;
  void SetSize(Vector2 size) { size_ = size; }

  const std::string& GetSortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int GetSortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The material shared with other renderers (null: the default sprite material).
  const MaterialRef& GetSharedMaterial() const { return material_; }
  void SetSharedMaterial(MaterialRef material);
  // This renderer's own material, copied from the shared one on first use.
  const MaterialRef& GetMaterial();

  // Axis-aligned world box of the drawn rectangle (rotation and scale
  // included); a zero-size box at the position when there is no sprite.
  Bounds GetBounds() const;
  // The drawn rectangle around the object's origin, before the transform.
  Bounds GetLocalBounds() const;

  // Enabled, on an active object and with a sprite.
  bool IsDrawn() const;
  // Drawn and inside the view of the given camera.
  bool IsVisibleFrom(const Camera& camera) const;
  // Drawn and inside the view of any active camera.
  bool IsVisible() const;

 private:
  SpriteRef sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_;
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  MaterialRef material_;
  bool ownsMaterial_ = false;
};

}  // namespace tuvari
