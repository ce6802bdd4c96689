#pragma once
#include <string>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/tween/tween.h"

namespace tuvari {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace tuvari

namespace tuvari::Tweens {

// Interface shortcuts. Rect transform tweens target the object's Transform,
// like the transform shortcuts (Tweens::Kill(&rect.GetTransform()) stops a
// move and a scale of the element alike); graphic, image and canvas-group
// tweens target that component. Each is linked to the animated component, so
// destroying it kills the tween quietly. Single-axis forms read the other axis
// afresh at each step.

// Anchored position.
Tween AnchorPos(RectTransform& rect, Vector2 to, float duration);
Tween AnchorPosX(RectTransform& rect, float x, float duration);
Tween AnchorPosY(RectTransform& rect, float y, float duration);
// Hops of the anchored position to `to` (see Tweens::Jump).
Tween AnchorJump(RectTransform& rect, Vector2 to, float power, int jumps, float duration);
// Size delta (width and height when the anchors meet).
Tween SizeDelta(RectTransform& rect, Vector2 to, float duration);

// An image's or text's colour, alpha included.
Tween Tint(Graphic& graphic, Color to, float duration);
// Its alpha only; the colour channels are read afresh at each step.
Tween Fade(Graphic& graphic, float alpha, float duration);
// A canvas group's alpha.
Tween Fade(CanvasGroup& group, float alpha, float duration);
// An image's fill amount (0..1).
Tween FillAmount(Image& image, float to, float duration);
// A named float of the graphic's shared material (the graphic gets one when it
// has none); targets the material.
Tween MaterialFloat(Graphic& graphic, std::string property, float to, float duration);

}  // namespace tuvari::Tweens
