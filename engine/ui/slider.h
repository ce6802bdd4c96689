#pragma once
#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_types.h"

namespace tuvari {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill rectangle and a
// handle. onValueChanged runs whenever the value really changes, whether by a
// press or drag on the slider or by SetValue from code (SetValueWithoutNotify
// is silent). A drag on a slider moves it and does not scroll a view around it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  UiEvent<float> onValueChanged;
  // Stretched from the start to the value (its anchors are set).
  Handle<RectTransform> fillRect;
  // Anchored at the value.
  Handle<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  // Rounds the value to whole numbers.
  bool wholeNumbers = false;

  float GetValue() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float GetMinValue() const { return min_; }
  float GetMaxValue() const { return max_; }
  // Changing a limit keeps the value inside the range (notifying when it moves).
  void SetMinValue(float value);
  void SetMaxValue(float value);
  // The value as a fraction of the range, 0..1.
  float GetNormalizedValue() const;
  void SetNormalizedValue(float fraction);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  float Clamped(float value) const;
  void UpdateVisuals();
  void MoveTo(const PointerEventData& data);
  Axis SliderAxis() const;
  bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
};

}  // namespace tuvari
