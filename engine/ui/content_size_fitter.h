#pragma once
#include "engine/core/component.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {

// Sizes its own rectangle to what its content asks for (the layout group or
// text on the same object), per axis, keeping the anchors.
class ContentSizeFitter final : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override { Fit(Axis::Horizontal); }
  void SetLayoutVertical() override { Fit(Axis::Vertical); }
  bool ControlsOwnSize() const override { return true; }
  void AppendLayoutInputs(Axis axis, std::vector<double>& out) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  FitMode ModeOn(Axis axis) const { return axis == Axis::Horizontal ? horizontalFit : verticalFit; }
  float WantedSize(Axis axis) const;
  void Fit(Axis axis);

  RectTransformCache rect_;
};

}  // namespace tuvari
