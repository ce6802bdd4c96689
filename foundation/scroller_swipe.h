#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace tuvari {

class RectTransform;

// Pages through `content` by horizontal swipes: a swipe to the left longer
// than swipeThreshold pixels goes to the next page, one to the right to the
// previous; the content then glides to the page's local position. Swipes are
// read only while no page move runs.
class ScrollerSwipe : public Component {
 public:
  Handle<RectTransform> content;
  // The content's local position for each page.
  std::vector<Vector3> targetLocalPositions;
  // Share of the remaining way covered per second (clamped to the whole way per frame).
  float transitionSpeed = 8;
  // Pixels a swipe must exceed.
  float swipeThreshold = 50;
  int currentIndex = 0;

  bool IsMoving() const { return moving_; }
  // The same swipe reading on the primary mouse button; nothing calls it.
  void HandleMouseSwipe();

 protected:
  void Update() override;

 private:
  void HandleTouchSwipe();
  void TrackSwipe(bool began, bool ended, Vector2 position);
  void OnSwipe(float distance);
  void MoveTo(int index);
  void StepMove();

  bool moving_ = false;
  Vector3 target_;
  Vector2 start_;
  bool pressSeen_ = false;
};

}  // namespace tuvari
