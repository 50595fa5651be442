#pragma once
// Children in cells of one size, `spacing` apart, from the top left. With a
// fixed number of columns (or none fixed: as many as fit the width) cells
// fill row by row; with a fixed number of rows they fill column by column,
// as a grid that scrolls sideways wants. The block of cells is aligned by
// the child alignment. Element <grid>.
#include "engine/ui/layout_group.h"

namespace engine {

class GridLayout : public LayoutGroup {
 public:
  QC_COMPONENT(GridLayout)
  enum class Constraint { kFlexible, kColumns, kRows };

  Vec2 CellSize() const { return cell_; }
  void SetCellSize(Vec2 size);
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing);
  Constraint GetConstraint() const { return constraint_; }
  int ConstraintCount() const { return count_; }
  // `count` columns or rows (at least 1); ignored for kFlexible.
  void SetConstraint(Constraint constraint, int count = 1);

  void Arrange(Axis axis) override;

 protected:
  AxisSizes ComputeSizes(Axis axis) const override;

 private:
  struct Shape {
    int columns = 0, rows = 0;
  };
  // Columns and rows that `cells` take at the node's present width.
  Shape ShapeFor(int cells) const;

  Vec2 cell_{100, 100};
  Vec2 spacing_;
  Constraint constraint_ = Constraint::kFlexible;
  int count_ = 1;
};

}  // namespace engine
