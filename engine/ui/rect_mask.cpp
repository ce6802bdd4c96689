/*
 * Walks from an object's parent to the top and combines the rectangles of the enabled masks on the
 * way, either into one clip rectangle for drawing or into a yes or no for a point.
 */
#include "engine/ui/rect_mask.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace tuvari {
namespace {
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that don't overlap give zero size, not a negative one: spans 0 to 10 and 20 to 30
  // yield width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <class Fn>
void ForEachMaskAbove(const GameObject& object, Fn&& fn) {
  for (const GameObject* o = object.GetParent(); o; o = o->GetParent()) {
    auto* mask = o->GetComponent<RectMask2D>();
    auto* rect = o->GetComponent<RectTransform>();
    if (mask && rect && mask->IsEnabled()) fn(*rect);
  }
}
}  // namespace

std::optional<Rect> RectMask2D::ClipRectFor(const GameObject& object) {
  std::optional<Rect> clip;
  ForEachMaskAbove(object, [&](RectTransform& rect) {
    const Rect r = rect.GetWorldRect();
    clip = clip ? Intersect(*clip, r) : r;
  });
  return clip;
}

bool RectMask2D::PassesMasks(const GameObject& object, Vector2 screenPoint) {
  bool passes = true;
  // Tested in each mask's own local space, not against the bounding box ClipRectFor uses.
  ForEachMaskAbove(object, [&](RectTransform& rect) { passes = passes && rect.ContainsScreenPoint(screenPoint); });
  return passes;
}

}  // namespace tuvari
