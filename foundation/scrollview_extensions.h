#pragma once
#include <functional>

#include "engine/core/routine.h"
#include "engine/core/vector2.h"

namespace tuvari {

class RectTransform;
class ScrollRect;

// Brings a point or a child item of a scroll view's content to the middle of
// the view, at once or by an eased scroll. A focus started while another
// animated scroll runs makes the next running scroll that steps jump to its
// own target and end (the count and the flag are shared by all scroll views).
class ScrollviewExtensions {
 public:
  // Animated scrolls started by the focus routines and not yet ended.
  static inline int runningLerpCoroutine = 0;
  // Set when a focus starts while another animated scroll runs.
  static inline bool cancelOutPreviousCoroutine = false;

  // The normalised position that centres `focusPoint` (content units from the
  // content's bottom-left corner). An axis that does not scroll, or whose
  // content is not larger than the viewport, keeps its current value.
  static Vector2 CalculateFocusedScrollPosition(ScrollRect& scrollView, Vector2 focusPoint);
  // The same for the centre of a child item's rectangle.
  static Vector2 CalculateFocusedScrollPosition(ScrollRect& scrollView, RectTransform& item);
  // Centres the point at once and logs it.
  static void FocusAtPoint(ScrollRect& scrollView, Vector2 focusPoint);
  // Centres the item at once.
  static void FocusOnItem(ScrollRect& scrollView, RectTransform& item);

  // Eases out to a normalised position on unscaled time; `speed` is progress
  // per second (1 / speed seconds for the whole scroll).
  static Routine LerpToScrollPositionCoroutine(ScrollRect& scrollView, Vector2 targetNormalizedPos, float speed);
  // The cut-short rule, then the animated scroll to the point's position.
  static Routine FocusAtPointCoroutine(ScrollRect& scrollView, Vector2 focusPoint, float speed);
  // The same for an item; `callback` (may be empty) runs once the scroll has ended.
  static Routine FocusOnItemCoroutine(ScrollRect& scrollView, RectTransform& item, float speed,
                                      std::function<void()> callback);

 private:
  static void BeginFocus();
  static void EndScroll();
};

}  // namespace tuvari
