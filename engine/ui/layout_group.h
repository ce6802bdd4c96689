#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vector2.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_types.h"

namespace tuvari {

// Base of the layout groups: places the active direct children that have a
// rect transform (and do not ignore layout) inside its own rectangle, less the
// padding. Children are pinned to the group's top-left corner on each axis
// the group lays out. Layout runs on a rebuild (LayoutRebuilder) and in the
// canvas update whenever the group's inputs changed.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  Padding padding;
  Alignment childAlignment = Alignment::UpperLeft;

  float GetMinWidth() const override { return totals_[0].min; }
  float GetPreferredWidth() const override { return totals_[0].preferred; }
  float GetFlexibleWidth() const override { return totals_[0].flexible; }
  float GetMinHeight() const override { return totals_[1].min; }
  float GetPreferredHeight() const override { return totals_[1].preferred; }
  float GetFlexibleHeight() const override { return totals_[1].flexible; }
  void CalculateLayoutInputHorizontal() override;
  void AppendLayoutInputs(Axis axis, std::vector<double>& out) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The size of the group's own rectangle.
  Vector2 OwnSize();
  // The children the group lays out, collected at the horizontal input pass.
  const std::vector<RectTransform*>& RectChildren() const { return children_; }
  void CollectChildren();
  void SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis);
  float TotalMin(Axis axis) const { return totals_[static_cast<int>(axis)].min; }
  float TotalPreferred(Axis axis) const { return totals_[static_cast<int>(axis)].preferred; }
  float TotalFlexible(Axis axis) const { return totals_[static_cast<int>(axis)].flexible; }
  // 0 for left or top, 0.5 centre, 1 right or bottom.
  float AlignmentOnAxis(Axis axis) const;
  float PaddingOn(Axis axis) const { return axis == Axis::Horizontal ? padding.Horizontal() : padding.Vertical(); }
  float LeadingPadding(Axis axis) const { return axis == Axis::Horizontal ? padding.left : padding.top; }
  // Where a block of the given size (padding excluded) starts, from the left or top edge.
  float GetStartOffset(Axis axis, float requiredSpaceWithoutPadding);
  // Pins a child at pos from the left (or top) edge, with the given size on that axis.
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size);
  // The same, keeping the child's size.
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos);
  // The group's own settings, for the change check.
  virtual void AppendSettings(std::vector<double>& out) const = 0;

 private:
  struct Totals {
    float min = 0, preferred = 0, flexible = 0;
  };
  Totals totals_[2];
  std::vector<RectTransform*> children_;
  RectTransformCache rect_;
};

}  // namespace tuvari
