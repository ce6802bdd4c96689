/*
 * Builds each interface tween from a getter, a setter and an end value, then ties it to the
 * component it animates. Rect transform tweens pass through OnRect for their target and link,
 * while most graphic and image tweens hand their accessors to Property. The canvas group and
 * material forms set their link themselves.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/sprite_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace tuvari::Tweens {
namespace {
// Target and link differ on purpose: the Transform is what a kill by target looks for, while the
// link follows the life of the RectTransform.
Tween OnRect(Tween tween, RectTransform& rect) { return tween.SetTarget(&rect.GetTransform()).SetLink(rect); }

Tween RectVector(RectTransform& rect, Vector2 to, float duration, Vector2 (RectTransform::*get)(),
                 void (RectTransform::*set)(Vector2)) {
  // The lambdas hold a bare pointer, which is why the link matters: it ends the tween when the
  // rect is destroyed, before the pointer could be used again.
  RectTransform* r = &rect;
  return OnRect(To<Vector2>([r, get] { return (r->*get)(); }, [r, set](Vector2 v) { (r->*set)(v); }, to, duration), rect);
}

Tween AnchoredAxis(RectTransform& rect, Axis axis, float to, float duration) {
  RectTransform* r = &rect;
  auto read = [r, axis] { return Along(r->GetAnchoredPosition(), axis); };
  auto write = [r, axis](float v) {
    // Reading the whole position before writing one axis lets an x and a y tween run together: at
    // (40, 7), an x step to 45 writes (45, 7) and leaves y to the other tween.
    Vector2 p = r->GetAnchoredPosition();
    Along(p, axis) = v;
    r->SetAnchoredPosition(p);
  };
  return OnRect(To<float>(read, write, to, duration), rect);
}
}  // namespace

Tween AnchorPos(RectTransform& rect, Vector2 to, float duration) {
  return RectVector(rect, to, duration, &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition);
}
Tween AnchorPosX(RectTransform& rect, float x, float duration) { return AnchoredAxis(rect, Axis::Horizontal, x, duration); }
Tween AnchorPosY(RectTransform& rect, float y, float duration) { return AnchoredAxis(rect, Axis::Vertical, y, duration); }

Tween AnchorJump(RectTransform& rect, Vector2 to, float power, int jumps, float duration) {
  RectTransform* r = &rect;
  return OnRect(Jump<Vector2>([r] { return r->GetAnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); },
                              to, power, jumps, duration),
                rect);
}

Tween SizeDelta(RectTransform& rect, Vector2 to, float duration) {
  RectTransform* r = &rect;
  return OnRect(To<Vector2>([r] { return r->GetSizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, to, duration), rect);
}

Tween Tint(Graphic& graphic, Color to, float duration) {
  return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
  return Property(graphic, &Graphic::GetAlpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* g = &group;
  // The alpha is a plain field with no accessors to pass on, so lambdas read and write it.
  return To<float>([g] { return g->alpha; }, [g](float v) { g->alpha = v; }, alpha, duration).SetTarget(g).SetLink(group);
}

Tween FillAmount(Image& image, float to, float duration) {
  return Property(image, &Image::GetFillAmount, &Image::SetFillAmount, to, duration);
}

Tween MaterialFloat(Graphic& graphic, std::string property, float to, float duration) {
  // Called for its effect alone: it gives the graphic a material, so the next line has one to
  // animate. A material already shared is kept, and the change then shows on every graphic using
  // it.
  if (!graphic.GetSharedMaterial()) graphic.GetMaterial();
  return MaterialFloat(graphic.GetSharedMaterial(), std::move(property), to, duration).SetLink(graphic);
}

}  // namespace tuvari::Tweens
