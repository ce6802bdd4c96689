/*
 * Moves a content rectangle inside a viewport by pointer drags, inertia and springs. The drag
 * handlers place the content relative to where pointer and content started. LateUpdate measures
 * the speed into velocity_ during a drag with inertia, lets Coast use it up afterwards, and
 * reports a changed normalised position. Edge handling rests on ViewBounds and ContentBounds, both
 * in the viewport's local units, which OffsetOutside compares to find the way back inside.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {
namespace {
constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};

// A critically damped spring towards the target that never overshoots it.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // The cubic approximates e^x, which keeps the step stable on long frames. With smoothTime 0.1
  // and dt 0.02, going from 0 at rest to 100: omega is 20, x is 0.4, decay about 0.67, next about
  // 6.2 and speed about 536.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float next = target + (change + temp) * decay;
  if ((target > current) == (next > target)) {
    next = target;
    speed = 0;
  }
  return next;
}

// How far a drag past the edge moves the content: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // A stretch of 100 in a view of 200 gives about 43. The result keeps the sign of overStretch and
  // its amount stays below viewSize.
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}
}  // namespace

RectTransform& ScrollRect::GetViewRect() {
  if (RectTransform* v = viewport.Get()) return *v;
  return rect_.Of(GetGameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() {
  const Rect r = GetViewRect().GetRect();
  return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

// The content's corners in viewport units, grown to at least the viewport's
// size around the content's pivot (so short content sits where its pivot says).
ScrollRect::Bounds ScrollRect::ContentBounds() {
  RectTransform* c = content.Get();
  if (!c) return ViewBounds();
  RectTransform& view = GetViewRect();
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (const Vector3& corner : c->GetWorldCorners()) {
    const Vector2 p = view.GetTransform().InverseTransformPoint(corner).XY();
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  const Vector2 viewSize = ViewBounds().Size();
  for (Axis axis : kAxes) {
    const float missing = Along(viewSize, axis) - Along(b.Size(), axis);
    if (missing <= 0) continue;
    const float pivot = Along(c->GetPivot(), axis);
    // The growth is split by the pivot: with 40 units missing vertically and a pivot of 1, all 40
    // go below, so the content stays at the top.
    Along(b.min, axis) -= missing * pivot;
    Along(b.max, axis) += missing * (1 - pivot);
  }
  return b;
}

// How far the content, moved by delta, would have to move back to sit inside
// the viewport (zero when it does, or when movement is unrestricted).
Vector2 ScrollRect::OffsetOutside(Vector2 delta) {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const Bounds view = ViewBounds();
  Bounds c = ContentBounds();
  if (horizontal) {
    c.min.x += delta.x;
    c.max.x += delta.x;
    // ContentBounds is at least as large as the viewport, so a gap opens at one edge of an axis at
    // most. The tolerance keeps rounding errors from counting as a gap.
    if (view.min.x - c.min.x < -0.001f) offset.x = view.min.x - c.min.x;
    else if (view.max.x - c.max.x > 0.001f) offset.x = view.max.x - c.max.x;
  }
  if (vertical) {
    c.min.y += delta.y;
    c.max.y += delta.y;
    if (view.max.y - c.max.y > 0.001f) offset.y = view.max.y - c.max.y;
    else if (view.min.y - c.min.y < -0.001f) offset.y = view.min.y - c.min.y;
  }
  return offset;
}

float ScrollRect::NormalizedOn(Axis axis, const Bounds& view, const Bounds& c) {
  const float hidden = Along(c.Size(), axis) - Along(view.Size(), axis);
  const float past = Along(view.min, axis) - Along(c.min, axis);
  if (hidden <= 0.001f) return past > 0 ? 1.0f : 0.0f;
  // With a viewport from 0 to 100 and content from -50 to 250, 200 units are hidden and 50 lie
  // before the edge, giving 0.25. An elastic overshoot gives values outside 0 to 1.
  return past / hidden;
}

void ScrollRect::SetNormalizedOn(Axis axis, float value) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Bounds view = ViewBounds(), bounds = ContentBounds();
  const float hidden = Along(bounds.Size(), axis) - Along(view.Size(), axis);
  const float wantedMin = Along(view.min, axis) - value * hidden;
  Vector2 position = c->GetAnchoredPosition();
  const float shift = wantedMin - Along(bounds.min, axis);
  // A shift this small leaves position and speed alone. A larger one is written directly, not
  // through MoveContentTo, so it also moves an axis that is switched off for dragging.
  if (std::fabs(shift) <= 0.01f) return;
  Along(position, axis) += shift;
  c->SetAnchoredPosition(position);
  Along(velocity_, axis) = 0;
}

// Both axes from one look at the bounds: LateUpdate reads this every frame.
Vector2 ScrollRect::GetNormalizedPosition() {
  const Bounds view = ViewBounds(), c = ContentBounds();
  return {NormalizedOn(Axis::Horizontal, view, c), NormalizedOn(Axis::Vertical, view, c)};
}
void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedOn(Axis::Horizontal, position.x);
  SetNormalizedOn(Axis::Vertical, position.y);
}
float ScrollRect::GetHorizontalNormalizedPosition() { return GetNormalizedPosition().x; }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(Axis::Horizontal, value); }
float ScrollRect::GetVerticalNormalizedPosition() { return GetNormalizedPosition().y; }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOn(Axis::Vertical, value); }

void ScrollRect::MoveContentTo(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vector2 now = c->GetAnchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) c->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  if (data.button == 0) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  RectTransform* c = content.Get();
  if (data.button != 0 || !c) return;
  pointerStart_ = GetViewRect().ScreenToLocalPoint(data.position);
  contentStart_ = c->GetAnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  RectTransform* c = content.Get();
  if (!dragging_ || data.button != 0 || !c) return;
  const Vector2 cursor = GetViewRect().ScreenToLocalPoint(data.position);
  // The position is worked out from the drag's start, not from the last step, so the resistance
  // below does not build up from event to event.
  Vector2 position = contentStart_ + (cursor - pointerStart_);
  const Vector2 offset = OffsetOutside(position - c->GetAnchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Vector2 viewSize = ViewBounds().Size();
    // The position now sits at the edge and offset points back inside, so subtracting lets it out
    // again by the reduced amount: 100 past the edge in a view of 200 ends about 43 past.
    for (Axis axis : kAxes)
      if (Along(offset, axis) != 0) Along(position, axis) -= RubberDelta(Along(offset, axis), Along(viewSize, axis));
  }
  MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.button == 0) dragging_ = false;
}

void ScrollRect::OnDisable() {
  // A drag flag left set would keep LateUpdate from coasting or springing back once the component
  // is switched on again.
  dragging_ = false;
  velocity_ = {};
}

// After a drag: springs an elastic overshoot back, else coasts with inertia.
Vector2 ScrollRect::Coast(Vector2 offset, float dt) {
  Vector2 position = content->GetAnchoredPosition();
  for (Axis axis : kAxes) {
    float& speed = Along(velocity_, axis);
    float& p = Along(position, axis);
    if (movementType == MovementType::Elastic && Along(offset, axis) != 0) {
      p = SmoothDamp(p, p + Along(offset, axis), speed, elasticity, dt);
      if (std::fabs(speed) < 1) speed = 0;
    } else if (inertia) {
      // The power makes the loss independent of the frame rate: at 0.135, a speed of 1000 falls to
      // 135 after one second, however many frames that takes. The cut-off below 1 lets coasting
      // end.
      speed *= std::pow(decelerationRate, dt);
      if (std::fabs(speed) < 1) speed = 0;
      p += speed * dt;
    } else {
      speed = 0;
    }
  }
  if (movementType == MovementType::Clamped) position += OffsetOutside(position - content->GetAnchoredPosition());
  return position;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  const float dt = Time::UnscaledDeltaTime();
  if (dt > 0) {
    const Vector2 offset = OffsetOutside({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) MoveContentTo(Coast(offset, dt));
    if (dragging_ && inertia) {
      const Vector2 measured = (c->GetAnchoredPosition() - previousPosition_) / dt;
      // Blending evens out jerky pointer steps: at dt 0.02 the speed moves a fifth of the way to
      // the measured one, and from 0.1 on it takes it over fully.
      velocity_ = Vector2::Lerp(velocity_, measured, std::min(1.0f, dt * 10));
    }
  }
  previousPosition_ = c->GetAnchoredPosition();
  const Vector2 normalized = GetNormalizedPosition();
  if (normalized != previousNormalized_) {
    // (-1, -1) marks that nothing has been recorded yet, so the first position is stored without
    // an event.
    const bool first = previousNormalized_ == Vector2{-1, -1};
    previousNormalized_ = normalized;
    if (!first) onValueChanged.Invoke(normalized);
  }
}

}  // namespace tuvari
