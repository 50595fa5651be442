#include "engine/ui/tooltip.h"

#include "engine/ui/controls_fixture.h"

using namespace engine;

namespace {

struct Tooltips : testing_support::Controls {
  Tooltip& hint = Get<Tooltip>("hint");
  // The tooltip's rectangle in design pixels of the canvas, from its centre.
  Rect Shown() {
    Node& node = hint.GetNode();
    Vec2 low = At(node, node.LocalRect().Min() - node.LocalRect().Center());
    Vec2 high = At(node, node.LocalRect().Max() - node.LocalRect().Center());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
  Vec2 World(Vec2 design) { return canvas->WorldMatrix().Apply(canvas->LocalRect().Center() + design); }
};

TEST_F(Tooltips, SitsAboveTheSpotAndStaysOnTheScreen) {
  hint.Show("Mất kết nối được tới máy chủ", World({0, 0}));
  EXPECT_TRUE(hint.GetNode().ActiveInHierarchy());
  Rect middle = Shown();
  EXPECT_GT(middle.y, 0);
  EXPECT_NEAR(middle.Center().x, 0, 0.5f);
  EXPECT_GT(middle.width, 300);  // grown to the text

  hint.Show(World({950, 530}));  // the top right corner: below it, pushed left
  Rect corner = Shown();
  EXPECT_LT(corner.y + corner.height, 530);
  EXPECT_LE(corner.x + corner.width, 960.5f);
  EXPECT_GE(corner.y, -540);

  hint.Show(World({-960, -540}));  // the bottom left corner
  Rect low = Shown();
  EXPECT_GE(low.x, -960.5f);
  EXPECT_GT(low.y, -540);
  hint.Hide();
  EXPECT_FALSE(hint.GetNode().ActiveSelf());
}

}  // namespace
