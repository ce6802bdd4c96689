#include "foundation/scrollview_extensions.h"

#include <string>

#include "engine/core/handle.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/platform/number_text.h"
#include "engine/platform/text_format.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace tuvari {
namespace {

// The engine's text form of a 2D vector: "(0.50, 1.00)".
std::string VectorText(Vector2 v) {
  return "(" + NumberText::Format(v.x, "F2") + ", " + NumberText::Format(v.y, "F2") + ")";
}

// The normalised position that puts `point` (content units) in the middle of
// `viewSize` along one axis, or `current` when that axis has nothing to scroll.
float CentreOn(bool scrolls, float current, float point, float contentSize, float scale, float viewSize) {
  const float scaled = contentSize * scale;
  if (!scrolls || viewSize >= scaled) return current;
  return Mathf::Clamp01((point * scale - viewSize * 0.5f) / (scaled - viewSize));
}

float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

Vector2 ScrollviewExtensions::CalculateFocusedScrollPosition(ScrollRect& scrollView, Vector2 focusPoint) {
  const Vector2 current = scrollView.GetNormalizedPosition();
  RectTransform* content = scrollView.content.Get();
  if (!content) return current;
  RectTransform* viewport = content->GetParentRect();
  if (!viewport) viewport = &scrollView.GetViewRect();
  const Vector3 scale = content->GetTransform().GetLocalScale();
  const Vector2 size = content->GetSize();
  const Vector2 view = viewport->GetSize();
  return {CentreOn(scrollView.horizontal, current.x, focusPoint.x, size.x, scale.x, view.x),
          CentreOn(scrollView.vertical, current.y, focusPoint.y, size.y, scale.y, view.y)};
}

Vector2 ScrollviewExtensions::CalculateFocusedScrollPosition(ScrollRect& scrollView, RectTransform& item) {
  RectTransform* content = scrollView.content.Get();
  if (!content) return scrollView.GetNormalizedPosition();
  item.PlaceChain();
  content->PlaceChain();
  const Rect rect = item.GetRect();
  const Vector3 centre(rect.xMin() + rect.width / 2, rect.yMin() + rect.height / 2, 0);
  const Vector3 world = item.GetTransform().TransformPoint(centre);
  const Vector2 local = content->GetTransform().InverseTransformPoint(world).XY();
  const Vector2 size = content->GetSize();
  const Vector2 pivot = content->GetPivot();
  return CalculateFocusedScrollPosition(scrollView, local + Vector2(size.x * pivot.x, size.y * pivot.y));
}

void ScrollviewExtensions::FocusAtPoint(ScrollRect& scrollView, Vector2 focusPoint) {
  const Vector2 target = CalculateFocusedScrollPosition(scrollView, focusPoint);
  Log::Info(FormatText("Focusing at point: {0}, Target Position: {1}", {VectorText(focusPoint), VectorText(target)}));
  scrollView.SetNormalizedPosition(target);
}

void ScrollviewExtensions::FocusOnItem(ScrollRect& scrollView, RectTransform& item) {
  scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

Routine ScrollviewExtensions::LerpToScrollPositionCoroutine(ScrollRect& scrollView, Vector2 targetNormalizedPos,
                                                            float speed) {
  // Lowers the count however the scroll ends: at its target, cut short, or
  // stopped with its host (a count left raised would cut every later scroll short).
  struct EndOnExit {
    ~EndOnExit() { EndScroll(); }
  } endOnExit;
  Handle<ScrollRect> view(&scrollView);
  const Vector2 start = scrollView.GetNormalizedPosition();
  Log::Info(FormatText("Starting lerp from {0} to {1} at speed {2}",
                       {VectorText(start), VectorText(targetNormalizedPos), speed}));
  float t = 0;
  scrollView.SetNormalizedPosition(start);
  co_await NextFrame{};
  while (ScrollRect* sv = view.Get()) {
    t += speed * Time::UnscaledDeltaTime();
    // A speed of zero or less would never arrive: it ends at the target like a finished scroll.
    const bool cutShort = cancelOutPreviousCoroutine;
    if (cutShort || t >= 1 || speed <= 0) {
      if (cutShort) cancelOutPreviousCoroutine = false;
      sv->SetNormalizedPosition(targetNormalizedPos);
      co_return;
    }
    sv->SetNormalizedPosition(start + (targetNormalizedPos - start) * EaseOut(t));
    co_await NextFrame{};
  }
}

Routine ScrollviewExtensions::FocusAtPointCoroutine(ScrollRect& scrollView, Vector2 focusPoint, float speed) {
  BeginFocus();
  co_await LerpToScrollPositionCoroutine(scrollView, CalculateFocusedScrollPosition(scrollView, focusPoint), speed);
}

Routine ScrollviewExtensions::FocusOnItemCoroutine(ScrollRect& scrollView, RectTransform& item, float speed,
                                                   std::function<void()> callback) {
  BeginFocus();
  co_await LerpToScrollPositionCoroutine(scrollView, CalculateFocusedScrollPosition(scrollView, item), speed);
  if (callback) callback();
}

void ScrollviewExtensions::BeginFocus() {
  if (runningLerpCoroutine > 0) cancelOutPreviousCoroutine = true;
  ++runningLerpCoroutine;
}

void ScrollviewExtensions::EndScroll() {
  // A scroll started without a focus lowers the count too; it never goes below zero.
  if (runningLerpCoroutine > 0) --runningLerpCoroutine;
  // With nothing left running, a cut-short request has no scroll to act on.
  if (runningLerpCoroutine == 0) cancelOutPreviousCoroutine = false;
}

}  // namespace tuvari
