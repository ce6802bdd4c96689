/*
 * Derives an image's sizes and drawn rectangles from its sprite. Sprite pixels become canvas units
 * through UnitsPerSpritePixel, which both the native size and the preferred sizes use. For
 * drawing, GetDrawRect first fits the sprite's aspect ratio and GetFilledRect then trims that
 * result, so a fill is measured on the fitted picture and not on the full rectangle.
 */
#include "engine/ui/image.h"

#include "engine/core/mathf.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {
namespace {
float UnitsPerSpritePixel(const Image& image, const Sprite& sprite) {
  Canvas* canvas = image.GetCanvas();
  const float reference = canvas ? canvas->GetReferencePixelsPerUnit() : 100.0f;
  // A canvas reference of 100 and a sprite of 50 pixels per unit make one sprite pixel 2 canvas
  // units. Without a canvas the reference is 100, and a sprite value of zero or less gives 1 to
  // avoid the division.
  return sprite.pixelsPerUnit > 0 ? reference / sprite.pixelsPerUnit : 1.0f;
}
}  // namespace

void Image::SetSpriteByName(std::string_view libraryName) { sprite_ = SpriteLibrary::Get(libraryName); }

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

Vector2 Image::NativeSize() {
  if (!sprite_) return {};
  return sprite_->rect.size() * UnitsPerSpritePixel(*this, *sprite_);
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& rect = GetRectTransform();
  // With the anchors joined, the size delta is the whole size; with spread anchors it would be
  // added to the stretched span.
  rect.SetAnchorMax(rect.GetAnchorMin());
  rect.SetSizeDelta(NativeSize());
}

Rect Image::GetDrawRect() {
  const Rect r = GetRectTransform().GetRect();
  // Zero or negative sizes leave the rectangle as it is, since both ratios below divide by them.
  if (!preserveAspect || !sprite_ || sprite_->rect.width <= 0 || sprite_->rect.height <= 0 || r.width <= 0 || r.height <= 0)
    return r;
  const float spriteAspect = sprite_->rect.width / sprite_->rect.height;
  Rect out = r;
  // A rectangle wider than the sprite keeps its height: 200 by 100 with a square sprite gives a
  // width of 100, moved right by 50 to stay centred.
  if (r.width / r.height > spriteAspect) {
    out.width = r.height * spriteAspect;
    out.x = r.x + (r.width - out.width) / 2;
  } else {
    out.height = r.width / spriteAspect;
    out.y = r.y + (r.height - out.height) / 2;
  }
  return out;
}

Rect Image::GetFilledRect() {
  Rect r = GetDrawRect();
  if (type != Type::Filled) return r;
  if (fillMethod == FillMethod::Horizontal) {
    const float shown = r.width * fillAmount_;
    // Filling from the far side keeps that edge fixed: width 100 at 0.25 shows 25, starting 75
    // further right.
    if (fillOrigin == 1) r.x += r.width - shown;
    r.width = shown;
  } else if (fillMethod == FillMethod::Vertical) {
    const float shown = r.height * fillAmount_;
    if (fillOrigin == 1) r.y += r.height - shown;
    r.height = shown;
  }
  return r;
}

// A simple or filled sprite prefers its native size; other types have no preference.
float Image::GetPreferredWidth() const {
  if (!sprite_ || (type != Type::Simple && type != Type::Filled)) return 0;
  return sprite_->rect.width * UnitsPerSpritePixel(*this, *sprite_);
}

float Image::GetPreferredHeight() const {
  if (!sprite_ || (type != Type::Simple && type != Type::Filled)) return 0;
  return sprite_->rect.height * UnitsPerSpritePixel(*this, *sprite_);
}

}  // namespace tuvari
