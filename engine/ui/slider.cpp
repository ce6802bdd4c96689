/*
 * Keeps a slider's value inside its limits and mirrors it in the anchors of the fill and the
 * handle. Presses and drags become a fraction in MoveTo, then pass through SetNormalizedValue and
 * SetValue into Set, where a changed limit ends up too. Set is thus the one place that clamps,
 * stores, redraws and notifies.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {

void Slider::SetMinValue(float value) {
  min_ = value;
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  max_ = value;
  Set(value_, true);
}

float Slider::GetNormalizedValue() const {
  if (Mathf::Approximately(min_, max_)) return 0;
  return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float fraction) { SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(fraction))); }

// Limits may be given the other way round: with min 10 and max 0 the value is clamped to 0..10.
float Slider::Clamped(float value) const {
  float v = min_ <= max_ ? Mathf::Clamp(value, min_, max_) : Mathf::Clamp(value, max_, min_);
  if (wholeNumbers) v = std::round(v);
  return v;
}

// Stores and redraws before notifying, so a listener reads the new value; setting the same value
// again redraws but stays silent.
void Slider::Set(float value, bool notify) {
  const float next = Clamped(value);
  const bool changed = next != value_;
  value_ = next;
  UpdateVisuals();
  if (notify && changed) onValueChanged.Invoke(value_);
}

Axis Slider::SliderAxis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? Axis::Horizontal : Axis::Vertical;
}

void Slider::UpdateVisuals() {
  const Axis axis = SliderAxis();
  const float n = GetNormalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    Vector2 min = fill->GetAnchorMin(), max = fill->GetAnchorMax();
    Along(min, axis) = Reversed() ? 1 - n : 0;
    Along(max, axis) = Reversed() ? 1 : n;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 min = handle->GetAnchorMin(), max = handle->GetAnchorMax();
    Along(min, axis) = Along(max, axis) = Reversed() ? 1 - n : n;
    handle->SetAnchors(min, max);
  }
}

// The pointer's place along the track: the handle's parent area, else the fill's, else the slider.
void Slider::MoveTo(const PointerEventData& data) {
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect.Get()) area = h->GetParentRect();
  if (!area)
    if (RectTransform* f = fillRect.Get()) area = f->GetParentRect();
  if (!area) area = GetGameObject().GetComponent<RectTransform>();
  if (!area) return;
  const Axis axis = SliderAxis();
  const Rect r = area->GetRect();
  const float length = Along(r.size(), axis);
  // An area without extent would divide by zero below.
  if (length <= 0) return;
  const float local = Along(area->ScreenToLocalPoint(data.position), axis);
  const float start = axis == Axis::Horizontal ? r.xMin() : r.yMin();
  // With a start of -50 and a length of 200, a local place of 0 gives 0.25; beyond the ends the
  // clamp holds 0 or 1.
  const float fraction = Mathf::Clamp01((local - start) / length);
  SetNormalizedValue(Reversed() ? 1 - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (data.button == 0 && IsInteractable()) MoveTo(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (data.button == 0 && IsInteractable()) MoveTo(data);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

}  // namespace tuvari
