/*
 * Checks the sizes and places that columns, rows and grids give their children, and when the
 * layout pass runs. Layouts come from XML or are built in code, then are laid out either by
 * stepping frames through the fixture's late hook or at once with `RunNow`. Places are compared as
 * top left corners with y downwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/column_layout.h"
#include "engine/ui/fit_content.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_fixture.h"
#include "engine/ui/row_layout.h"

using namespace engine;
using testing_support::LayoutFixture;

namespace {

using LayoutPassTest = LayoutFixture;

TEST_F(LayoutPassTest, ColumnSkipsInactiveChildrenAndFitsWhatIsLeft) {
  Node& column = Load(R"(<column name="list" size="300 10" spacing="10" padding="5" fit="vertical">
                           <node name="a" size="100 40"/>
                           <node name="b" size="100 40" active="false"/>
                           <node name="c" size="100 60"/>
                         </column>)");
  Frames(1);
  // The height is 120, with the hidden child taking neither its 40 nor a gap. The width stays 300
  // because the column fits its height alone.
  EXPECT_EQ(column.Size(), (Vec2{300, 5 + 40 + 10 + 60 + 5}));
  EXPECT_EQ(FromTopLeft(*column.Find("a")), (Rect{5, 5, 100, 40}));
  EXPECT_EQ(FromTopLeft(*column.Find("c")), (Rect{5, 55, 100, 60}));

  column.Find("b")->SetActive(true);
  Frames(1);
  EXPECT_EQ(column.Size().y, 5 + 40 + 10 + 40 + 10 + 60 + 5);
  // With b back, c starts at 5 + 40 + 10 + 40 + 10 = 105.
  EXPECT_EQ(FromTopLeft(*column.Find("c")).y, 105);
}

TEST_F(LayoutPassTest, RunsOnlyInFramesWhereSomethingChanged) {
  Node& column = Load(R"(<column size="300 300" spacing="10"><node size="10 10"/></column>)");
  Frames(3);
  EXPECT_EQ(passes, 1) << "a pass must not mark the layout dirty again";
  column.GetComponent<ColumnLayout>()->SetSpacing(20);
  // Both calls fall before the next frame, so together they cost one pass.
  column.GetComponent<ColumnLayout>()->SetSpacing(20);
  Frames(3);
  EXPECT_EQ(passes, 2);
}

TEST_F(LayoutPassTest, NestedGroupsSizeInsideOutAndPlaceOutsideIn) {
  // A column that fits its height holds a header and a row of two columns;
  // the row takes the column's width and shares it between its columns.
  Node& outer = Load(R"(<column size="400 10" spacing="10" control="both" expand="width" fit="vertical">
                          <node name="header" size="100 50"/>
                          <row name="row" control="both" expand="width">
                            <column name="left"><node size="20 20"/><node size="20 20"/><node size="20 20"/></column>
                            <column name="right"><node size="20 30"/></column>
                          </row>
                        </column>)");
  Frames(1);
  // The row is as high as its tallest column, 3 x 20 = 60, and that must be known before the outer
  // column can fit its own height.
  EXPECT_EQ(outer.Size(), (Vec2{400, 50 + 10 + 60}));
  Node& row = *outer.Find("row");
  EXPECT_EQ(FromTopLeft(row), (Rect{0, 60, 400, 60}));
  // The row's 400 units are shared equally, 200 for each column.
  EXPECT_EQ(FromTopLeft(*row.Find("left")), (Rect{0, 0, 200, 60}));
  EXPECT_EQ(FromTopLeft(*row.Find("right")), (Rect{200, 0, 200, 30}));  // not expanded in height
  // The inner column placed its children after the row gave it its place.
  EXPECT_EQ(FromTopLeft(row.Find("left")->Child(2)), (Rect{0, 40, 20, 20}));
}

TEST_F(LayoutPassTest, PreferredHeightOfMinusOneFallsBackToTheAuthoredHeight) {
  Node& column = Load(R"(<column size="300 10" control="height" fit="vertical">
                           <node name="item" size="300 80" preferred="-1 200"/>
                           <node size="300 20"/>
                         </column>)");
  Frames(1);
  auto& element = *column.Find("item")->GetComponent<LayoutElement>();
  EXPECT_EQ(column.Find("item")->Size().y, 200);
  EXPECT_EQ(column.Size().y, 220);

  // The pass has already set the item's size to 200, so falling back must use the 80 from the
  // layout and not the current size.
  element.SetPreferredHeight(LayoutElement::kNone);  // folded: back to what the layout said
  Frames(1);
  EXPECT_EQ(column.Find("item")->Size().y, 80);
  EXPECT_EQ(column.Size().y, 100);
}

TEST_F(LayoutPassTest, ControlledRowShrinksTowardsMinimumAndSharesSpareRoomByWeight) {
  // The two boxes prefer 100 and 200 and need at least 50 each. At width 200 the row is (200 -
  // 100) / (300 - 100) = half way, giving 50 + 25 and 50 + 75. At width 600 the spare 300 splits
  // into 100 and 200 on top of the preferred sizes.
  struct Case {
    float width;
    std::vector<float> expected;
  } cases[] = {
      {300, {100, 200}},  // exactly the preferred sizes
      {200, {75, 125}},   // half way from minimum (50, 50) to preferred
      {100, {50, 50}},    // never below the minimum
      {600, {200, 400}},  // 300 spare shared 1 : 2
  };
  for (const auto& c : cases) {
    Node& row = Box(*screen, {c.width, 50}, "row");
    row.AddComponent<RowLayout>().SetControlSize(true, false);
    // The box's own width of 1 does not show in the results, since the row controls widths. The -1
    // leaves the height without a minimum.
    Box(row, {1, 50}).AddComponent<LayoutElement>().SetMinimum({50, -1});
    row.Child(0).GetComponent<LayoutElement>()->SetPreferred({100, -1});
    row.Child(0).GetComponent<LayoutElement>()->SetFlexible({1, -1});
    auto& second = Box(row, {1, 50}).AddComponent<LayoutElement>();
    second.SetMinimum({50, -1});
    second.SetPreferred({200, -1});
    second.SetFlexible({2, -1});
    LayoutPass::RunNow(row);
    EXPECT_EQ(row.Child(0).Size().x, c.expected[0]) << c.width;
    EXPECT_EQ(row.Child(1).Size().x, c.expected[1]) << c.width;
    // There is no spacing, so the second box starts where the first ends.
    EXPECT_EQ(FromTopLeft(row.Child(1)).x, c.expected[0]) << c.width;
    row.DestroyNow();
  }
}

TEST_F(LayoutPassTest, AlignmentAndReverseOrderPlaceUncontrolledChildren) {
  // The children and their gap take 40 + 10 + 50 = 100 of 300, so the first placed child starts at
  // 200. Each one reaches the bottom by itself: 100 - 30 = 70 and 100 - 20 = 80.
  Node& row = Load(R"(<row size="300 100" spacing="10" align="bottom-right" reverse="true">
                        <node name="first" size="50 20"/><node name="second" size="40 30"/>
                      </row>)");
  Frames(1);
  // Reversed: second, then first, pushed to the right and to the bottom.
  EXPECT_EQ(FromTopLeft(*row.Find("second")), (Rect{200, 70, 40, 30}));
  EXPECT_EQ(FromTopLeft(*row.Find("first")), (Rect{250, 80, 50, 20}));
}

TEST_F(LayoutPassTest, GridWrapsByWidthOrByAFixedCount) {
  // Three cells and two gaps take 320 of the 350 units, while a fourth cell would need 430. Seven
  // cells in 2 columns make 4 rows, 430 high; in 2 rows they make 4 columns, 430 wide and 210
  // high.
  struct Case {
    const char* attributes;
    float width;
    // Counted from 0: with 2 fixed rows, child 2 opens the second column and child 6 the fourth.
    int child;
    Vec2 cell_at;  // column, row
    Vec2 size;
  } cases[] = {
      // 3 columns fit in 350; 7 cells need 3 rows.
      {R"(fit="vertical")", 350, 3, {0, 1}, {350, 320}},
      {R"(fit="vertical")", 350, 6, {0, 2}, {350, 320}},
      {R"(fit="vertical" columns="2")", 350, 3, {1, 1}, {350, 430}},
      // Fixed rows fill column by column, and the grid fits its width.
      {R"(fit="both" rows="2")", 100, 2, {1, 0}, {430, 210}},
      {R"(fit="both" rows="2")", 100, 6, {3, 0}, {430, 210}},
  };
  for (const auto& c : cases) {
    std::string cells;
    for (int i = 0; i < 7; ++i) cells += R"(<node size="5 5"/>)";
    Node& grid = Load(fmt::format(R"(<grid size="{} 10" cell="100" spacing="10" {}>{}</grid>)", c.width,
                                  c.attributes, cells));
    LayoutPass::RunNow(grid);
    SCOPED_TRACE(c.attributes);
    EXPECT_EQ(grid.Size(), c.size);
    // Cells repeat every 110 units, 100 for the cell and 10 for the gap. The child's own 5 x 5
    // gives way to the cell size.
    EXPECT_EQ(FromTopLeft(grid.Child(static_cast<size_t>(c.child))),
              (Rect{c.cell_at.x * 110, c.cell_at.y * 110, 100, 100}));
    grid.DestroyNow();
  }
}

TEST_F(LayoutPassTest, ForcedLayoutReachesUpThroughEnclosingGroups) {
  Node& outer = Load(R"(<column size="300 10" control="height" fit="vertical">
                          <column name="inner" fit="vertical"><node size="10 10"/></column>
                        </column>)");
  Frames(1);
  ASSERT_EQ(outer.Size().y, 10);
  // The new box makes the inner column 10 + 25 = 35 high, and the outer one must follow although
  // the pass is asked for on the inner one.
  Box(*outer.Find("inner"), {10, 25});
  LayoutPass::RunNow(*outer.Find("inner"));  // no frame in between
  EXPECT_EQ(outer.Size().y, 35);
}

}  // namespace
