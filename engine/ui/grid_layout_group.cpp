/*
 * Lays children out in equal cells, in four steps spread over the layout passes. The two Calculate
 * methods report the size the grid asks for, the horizontal pass sizes the children, and the
 * vertical pass places them on both axes. The vertical steps read the object's current size, so
 * the width has to be settled before they run.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace tuvari {
namespace {
// Rounds up: 7 children in lines of 3 give 2 + 1 = 3 lines. A divisor of zero or less returns a,
// which avoids a division by zero.
int CeilDiv(int a, int b) { return b <= 0 ? a : a / b + (a % b != 0 ? 1 : 0); }
}  // namespace

void GridLayoutGroup::AppendSettings(std::vector<double>& out) const {
  out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<double>(startCorner),
                         static_cast<double>(startAxis), static_cast<double>(constraint), static_cast<double>(constraintCount)});
}

int GridLayoutGroup::CountFitting(float available, float pad, float cell, float gap) const {
  // Cells that take up no room would all fit, and the division below needs a positive step.
  if (cell + gap <= 0) return INT_MAX;
  // n cells need n * cell + (n - 1) * gap, so adding one gap to the space makes it divide evenly.
  // With 320 available, no padding, cells of 100 and gaps of 10, 330.001 / 110 gives 3. The 0.001
  // keeps an exact fit from dropping to 2 through float rounding. At least one cell is counted
  // even when none fits.
  return std::max(1, static_cast<int>(std::floor((available - pad + gap + 0.001f) / (cell + gap))));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(RectChildren().size());
  // A flexible grid can shrink to one column and prefers a roughly square block: 10 children give
  // ceil(3.16) = 4 columns.
  int minColumns = 1, preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  if (constraint == Constraint::FixedColumnCount) minColumns = preferredColumns = constraintCount;
  if (constraint == Constraint::FixedRowCount) minColumns = preferredColumns = CeilDiv(count, constraintCount);
  // Each column brings a gap, so the one after the last column is taken off: 2 columns of 100 with
  // spacing 10 are 220 - 10 = 210 wide, plus padding.
  auto width = [&](int columns) { return padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x; };
  SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, Axis::Horizontal);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(RectChildren().size());
  int rows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    rows = CeilDiv(count, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = constraintCount;
  } else {
    // The height follows from how many columns fit the present width, so a stale width here would
    // give the wrong number of rows.
    const float width = OwnSize().x;
    rows = CeilDiv(count, CountFitting(width, padding.Horizontal(), cellSize.x, spacing.x));
  }
  const float height = padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
  SetLayoutInputForAxis(height, height, -1, Axis::Vertical);
}

GridLayoutGroup::Cells GridLayoutGroup::CellCounts() {
  const int count = static_cast<int>(RectChildren().size());
  const Vector2 size = OwnSize();
  Cells cells{1, 1};
  if (constraint == Constraint::FixedColumnCount) {
    cells.columns = std::max(1, constraintCount);
    cells.rows = std::max(1, CeilDiv(count, cells.columns));
  } else if (constraint == Constraint::FixedRowCount) {
    cells.rows = std::max(1, constraintCount);
    cells.columns = std::max(1, CeilDiv(count, cells.rows));
  } else {
    cells.columns = CountFitting(size.x, padding.Horizontal(), cellSize.x, spacing.x);
    cells.rows = CountFitting(size.y, padding.Vertical(), cellSize.y, spacing.y);
  }
  return cells;
}

void GridLayoutGroup::SetLayoutHorizontal() {
  for (RectTransform* child : RectChildren()) {
    // Both anchors sit on the same point, so the size delta set next is the child's full size and
    // does not stretch with the parent.
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(cellSize);
  }
}

void GridLayoutGroup::SetLayoutVertical() {
  const int count = static_cast<int>(RectChildren().size());
  // Also keeps the std::clamp calls below valid, as their upper bounds, count and lines, must not
  // be under 1.
  if (count == 0) return;
  const Cells cells = CellCounts();
  const bool rowsFirst = startAxis == Axis::Horizontal;
  const int perLine = std::max(1, rowsFirst ? cells.columns : cells.rows);
  const int lines = CeilDiv(count, perLine);
  // The columns and rows actually used, for aligning the block.
  const int usedColumns = rowsFirst ? std::clamp(cells.columns, 1, count) : std::clamp(cells.columns, 1, lines);
  // Along the filling direction the block is limited by the child count, across it by the number
  // of lines. With 5 children filling rows in a grid of 3 columns and 4 rows, lines is 2, so the
  // block is 3 by 2 and is aligned without the two empty rows.
  const int usedRows = rowsFirst ? std::clamp(cells.rows, 1, lines) : std::clamp(cells.rows, 1, count);
  const float startX = GetStartOffset(Axis::Horizontal, usedColumns * cellSize.x + (usedColumns - 1) * spacing.x);
  const float startY = GetStartOffset(Axis::Vertical, usedRows * cellSize.y + (usedRows - 1) * spacing.y);
  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < count; ++i) {
    int column = rowsFirst ? i % perLine : i / perLine;
    int row = rowsFirst ? i / perLine : i % perLine;
    // Mirrors within the used block, so child 0 of a 3-column block lands in column 2 and the
    // block itself stays where it was aligned.
    if (fromRight) column = usedColumns - 1 - column;
    if (fromBottom) row = usedRows - 1 - row;
    RectTransform& child = *RectChildren()[static_cast<size_t>(i)];
    SetChildAlongAxis(child, Axis::Horizontal, startX + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
    SetChildAlongAxis(child, Axis::Vertical, startY + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
  }
}

}  // namespace tuvari
