#pragma once
#include "engine/ui/layout_group.h"

namespace tuvari {

// Places its children in a grid of equal cells, filling rows (or columns)
// from a start corner; every child gets the cell size.
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  // Horizontal: fill a row before the next one.
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  // Sizes the cells; positions follow on the vertical pass, when both sizes are known.
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  void AppendSettings(std::vector<double>& out) const override;

 private:
  struct Cells {
    int columns, rows;
  };
  Cells CellCounts();
  int CountFitting(float available, float padding, float cell, float gap) const;
};

}  // namespace tuvari
