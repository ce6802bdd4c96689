#pragma once
#include "engine/ui/layout_group.h"

namespace tuvari {

// Lines its children up along one axis with spacing. With "control child
// size" it sizes them (minimum, preferred, then flexible shares of the spare
// room); with "force expand" every child gets at least a flexible share, so
// the children spread over the whole length.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  // Lays the children out from the last to the first.
  bool reverseArrangement = false;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  explicit LinearLayoutGroup(Axis mainAxis) : mainAxis_(mainAxis) {}
  void AppendSettings(std::vector<double>& out) const override;

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  bool ControlsSize(Axis axis) const { return axis == Axis::Horizontal ? childControlWidth : childControlHeight; }
  bool ForcesExpand(Axis axis) const { return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight; }
  ChildSizes SizesOf(RectTransform& child, Axis axis) const;
  void CalcAlongAxis(Axis axis);
  void SetChildrenAlongAxis(Axis axis);
  void SetChildrenAcross(Axis axis);
  void SetChildrenAlong(Axis axis);

  Axis mainAxis_;
};

// Children side by side, left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

// Children stacked, top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace tuvari
