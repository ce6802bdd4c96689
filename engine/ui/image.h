#pragma once
#include <string_view>

#include "engine/core/rect.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace tuvari {

// A sprite (or a plain colour box when there is none) drawn in its rectangle.
class Image final : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; radial
  // fills 0 bottom, 1 left (Radial360: 2 top, 3 right) as the renderer reads them.

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Draw the sprite at its own aspect ratio, centred in the rectangle.
  bool preserveAspect = false;

  // Null draws a plain box of the colour.
  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
  // By sprite library name; an unknown name clears the sprite.
  void SetSpriteByName(std::string_view libraryName);

  // 0..1, the shown share of a filled image.
  float GetFillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // Gives the rectangle the sprite's size in canvas units (anchors joined at their minimum).
  void SetNativeSize();
  // The sprite's size in canvas units (zero without a sprite).
  Vector2 NativeSize();
  // Where the sprite is drawn, in the rectangle's local units (preserve aspect applied).
  Rect GetDrawRect();
  // The visible part of GetDrawRect for a horizontal or vertical fill (the whole
  // rectangle for the other types; radial fills are cut by the renderer).
  Rect GetFilledRect();

  float GetPreferredWidth() const override;
  float GetPreferredHeight() const override;

 private:
  SpriteRef sprite_;
  float fillAmount_ = 1;
};

}  // namespace tuvari
