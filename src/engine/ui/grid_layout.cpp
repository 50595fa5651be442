/*
 * Works out a shape of columns and rows from the number of children, then places each child in it
 * by its index. Measuring and placing both go through `ShapeFor`, so they agree while the node's
 * width stays the same.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/layout_pass.h"

namespace engine {

namespace {
// Rounds up, so a part-filled line counts: 7 cells in lines of 3 give 9 / 3 = 3.
int CeilDivide(int a, int b) { return (a + b - 1) / b; }
// Spacing lies only between cells: 3 cells of 100 with spacing 10 span 320.
float Span(int cells, float cell, float spacing) {
  return cells > 0 ? cells * cell + (cells - 1) * spacing : 0;
}
}  // namespace

void GridLayout::SetCellSize(Vec2 size) { LayoutPass::Change(cell_, size); }

void GridLayout::SetSpacing(Vec2 spacing) { LayoutPass::Change(spacing_, spacing); }

void GridLayout::SetConstraint(Constraint constraint, int count) {
  count = std::max(1, count);
  if (constraint_ == constraint && count_ == count) return;
  constraint_ = constraint;
  count_ = count;
  LayoutPass::MarkDirty();
}

GridLayout::Shape GridLayout::ShapeFor(int cells) const {
  if (cells <= 0) return {};
  switch (constraint_) {
    // Fewer cells than `count_` shrink the block, so alignment works on the columns in use: 2
    // cells with a count of 5 give 2 columns and 1 row.
    case Constraint::kColumns: return {std::min(count_, cells), CeilDivide(cells, count_)};
    case Constraint::kRows: return {CeilDivide(cells, count_), std::min(count_, cells)};
    case Constraint::kFlexible: break;
  }
  float width = InnerSize(Axis::kHorizontal);
  // One spacing is added to the width because the last column has none after it: (320 + 10) / 110
  // gives 3. The small extra keeps float rounding from losing a column that just fits.
  int fit = cell_.x + spacing_.x > 0
                ? static_cast<int>(std::floor((width + spacing_.x + 0.001f) / (cell_.x + spacing_.x)))
                : cells;
  int columns = std::clamp(fit, 1, cells);
  return {columns, CeilDivide(cells, columns)};
}

AxisSizes GridLayout::ComputeSizes(Axis axis) const {
  int cells = static_cast<int>(FlowChildren().size());
  float padding = PaddingTotal(axis);
  float cell = Along(cell_, axis), spacing = Along(spacing_, axis);
  if (axis == Axis::kHorizontal && constraint_ == Constraint::kFlexible) {
    // Free to wrap: at least one column, and square-ish by preference.
    int preferred = cells > 0 ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(cells)))) : 0;
    return {padding + Span(std::min(cells, 1), cell, spacing), padding + Span(preferred, cell, spacing), 0};
  }
  // Widths are set before heights are measured, so the rows follow the
  // columns that the present width holds.
  Shape shape = ShapeFor(cells);
  float size = padding + Span(axis == Axis::kHorizontal ? shape.columns : shape.rows, cell, spacing);
  return {size, size, 0};
}

void GridLayout::Arrange(Axis axis) {
  auto children = FlowChildren();
  Shape shape = ShapeFor(static_cast<int>(children.size()));
  if (shape.columns == 0) return;
  float cell = Along(cell_, axis), spacing = Along(spacing_, axis);
  int lines = axis == Axis::kHorizontal ? shape.columns : shape.rows;
  // The space left over beside the block is shared out by the alignment.
  float start = PaddingStart(axis) + (InnerSize(axis) - Span(lines, cell, spacing)) * AlignmentShare(axis);
  bool by_rows = constraint_ != Constraint::kRows;
  for (size_t i = 0; i < children.size(); ++i) {
    int index = static_cast<int>(i);
    // With 5 cells in 2 fixed rows, index 3 lands in column 3 / 2 = 1, row 3 % 2 = 1.
    int column = by_rows ? index % shape.columns : index / shape.rows;
    int row = by_rows ? index / shape.columns : index % shape.rows;
    int line = axis == Axis::kHorizontal ? column : row;
    LayoutPass::Place(*children[i], axis, start + line * (cell + spacing), cell);
  }
}

}  // namespace engine
