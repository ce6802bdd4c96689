#include "foundation/scroller_swipe.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {

void ScrollerSwipe::Update() {
  if (moving_) {
    StepMove();
  } else {
    HandleTouchSwipe();
  }
}

// The desktop has no touch screen: the primary pointer is the one touch.
void ScrollerSwipe::HandleTouchSwipe() {
  if (Input::TouchCount() > 1) return;
  TrackSwipe(Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::GetMousePosition());
}

void ScrollerSwipe::HandleMouseSwipe() {
  TrackSwipe(Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::GetMousePosition());
}

// A release whose press fell during a page move has no start of its own: it
// is ignored rather than measured from an older press.
void ScrollerSwipe::TrackSwipe(bool began, bool ended, Vector2 position) {
  if (began) {
    start_ = position;
    pressSeen_ = true;
  }
  if (!ended || !pressSeen_) return;
  pressSeen_ = false;
  OnSwipe(position.x - start_.x);
}

void ScrollerSwipe::OnSwipe(float distance) {
  if (std::fabs(distance) <= swipeThreshold) return;
  const int last = static_cast<int>(targetLocalPositions.size()) - 1;
  if (distance < 0 && currentIndex < last) {
    MoveTo(currentIndex + 1);
  } else if (distance > 0 && currentIndex > 0) {
    MoveTo(currentIndex - 1);
  }
}

void ScrollerSwipe::MoveTo(int index) {
  // An index outside the page list (set in the scene) has no page to go to.
  if (!content || index < 0 || index >= static_cast<int>(targetLocalPositions.size())) return;
  currentIndex = index;
  target_ = targetLocalPositions[index];
  moving_ = true;
  StepMove();
}

// Once within 0.1 units the content is put on the page; until then it covers
// a share of the remaining way each frame.
void ScrollerSwipe::StepMove() {
  RectTransform* rect = content.Get();
  if (!rect) {
    moving_ = false;
    return;
  }
  Transform& t = rect->GetTransform();
  const Vector3 now = t.GetLocalPosition();
  if ((target_ - now).Magnitude() <= 0.1f) {
    t.SetLocalPosition(target_);
    moving_ = false;
    return;
  }
  t.SetLocalPosition(Vector3::Lerp(now, target_, Mathf::Clamp01(Time::DeltaTime() * transitionSpeed)));
}

}  // namespace tuvari
