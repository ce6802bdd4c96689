/*
 * Moves the image by scaled frame time and wraps it using the width read once in Start.
 */
#include "foundation/infinite_scroll.h"

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {

void InfiniteScroll::Start() {
  if (RectTransform* rect = imageRect.Get()) width_ = rect->GetRect().width;
}

void InfiniteScroll::Update() {
  RectTransform* rect = imageRect.Get();
  if (!rect) return;
  Vector2 position = rect->GetAnchoredPosition();
  position.x -= scrollSpeed * Time::DeltaTime();
  // With width 200, an x of -203 becomes exactly 200; the overshoot is not carried over.
  if (position.x <= -width_) position.x = width_;
  rect->SetAnchoredPosition(position);
}

}  // namespace tuvari
