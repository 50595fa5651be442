/*
 * Checks scrolling by calling the view's own handlers and setters, with no event system in
 * between. Each test builds a list of known height, moves it, and compares two readings of the
 * same state: the content's offset, which grows from 0 as the content moves up, and the normalised
 * position, which falls from 1 at the top to 0 at the bottom. The offset ends at the content's
 * height less the view's 300. Frames are run where layout, coasting or springing back needs time,
 * and left out where a result must be there at once.
 */
#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/clip.h"
#include "engine/ui/layout_fixture.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_bar.h"

using namespace engine;
using testing_support::LayoutFixture;

namespace {

struct ScrollViewTest : LayoutFixture {
  // A 400 x 300 view over `rows` rows of 100, centred on the world's origin.
  ScrollView& List(int rows, const std::string& attributes = "") {
    // The attributes go into the tag as written, so a test can pass movement="clamped" or
    // scrollbar="true".
    std::string xml = "<scroll name=\"list\" size=\"400 300\" " + attributes + ">";
    for (int i = 0; i < rows; ++i) xml += "<node name=\"row" + std::to_string(i) + "\" size=\"400 100\"/>";
    Node& node = Load(xml + "</scroll>");
    // The content's size comes from layout, so a frame runs before a test may rely on the scroll
    // range.
    Frames(1);
    return *node.GetComponent<ScrollView>();
  }
  // Both points are the same, so a drag event made here carries no distance of its own; the
  // distance is the difference between the OnBeginDrag point and the OnDrag point.
  static PointerEvent At(Vec2 world) {
    PointerEvent event;
    event.world = event.press_world = world;
    return event;
  }
  // How far the content has moved up from resting at the top.
  static float Scrolled(ScrollView& view) { return view.Content()->AnchoredPosition().y; }
};

// The normalised position is 1 - offset / 700 here, so 0.5 stands for an offset of 350.
TEST_F(ScrollViewTest, NormalisedPositionIsOneAtTheTopAndClampsWhenSet) {
  ScrollView& view = List(10);  // 1000 of content, 700 to scroll
  std::vector<float> heard;
  view.AddListener([&](Vec2 position) { heard.push_back(position.y); });
  EXPECT_EQ(view.VerticalPosition(), 1);

  view.SetVerticalPosition(0);
  EXPECT_EQ(Scrolled(view), 700);
  view.SetVerticalPosition(0.5f);
  EXPECT_FLOAT_EQ(Scrolled(view), 350);
  EXPECT_FLOAT_EQ(view.VerticalPosition(), 0.5f);
  view.SetVerticalPosition(0.5f);  // no change, no event
  view.SetVerticalPosition(7);
  EXPECT_EQ(Scrolled(view), 0);
  view.SetVerticalPosition(-2);
  EXPECT_EQ(Scrolled(view), 700);
  // The frames run before the list is compared, so an event sent late would show up as an extra
  // entry. The four expected values are the clamped ones: 7 is heard as 1 and -2 as 0.
  Frames(2);
  EXPECT_EQ(heard, (std::vector<float>{0, 0.5f, 1, 0}));
}

// Two rows make 200 in a view of 300. With nothing to scroll the position stays at 1, and neither
// a setter nor the wheel may move the content or reach a listener.
TEST_F(ScrollViewTest, ContentThatFitsRestsAtTheTopAndDoesNotMove) {
  ScrollView& view = List(2);
  int heard = 0;
  view.AddListener([&](Vec2) { ++heard; });
  view.SetVerticalPosition(0);
  view.OnScroll([] {
    PointerEvent wheel;
    wheel.scroll = -3;
    return wheel;
  }());
  Frames(2);
  EXPECT_EQ(Scrolled(view), 0);
  EXPECT_EQ(view.VerticalPosition(), 1);
  EXPECT_EQ(heard, 0);
}

TEST_F(ScrollViewTest, RowAddedThisFrameIsShownByScrollToBottom) {
  ScrollView& view = List(5);
  // The sixth row makes the content 600 high, so the bottom is at 300; a range still taken from
  // the old layout would stop at 200.
  Box(*view.Content(), {400, 100}, "newest");
  view.ScrollToBottom();  // no frame in between: the layout is forced
  EXPECT_EQ(view.Content()->Size().y, 600);
  EXPECT_EQ(Scrolled(view), 300);
  EXPECT_EQ(view.VerticalPosition(), 0);
  Frames(3);
  EXPECT_EQ(Scrolled(view), 300);
}

TEST_F(ScrollViewTest, DragFollowsThePointerAndAnEndPulledPastSpringsBack) {
  ScrollView& view = List(10);
  // No frame passes between press and release, so the view has no speed to coast with afterwards.
  view.OnBeginDrag(At({0, 0}));
  view.OnDrag(At({0, 200}));
  view.OnEndDrag(At({0, 200}));
  EXPECT_EQ(Scrolled(view), 200);
  Frames(30);
  EXPECT_EQ(Scrolled(view), 200) << "released without speed, it stays";

  view.OnBeginDrag(At({0, 0}));
  // The content stands at 200 and is pulled down by 300, which would put it at -100 if it followed
  // in full. The next two checks place it between that and 0.
  view.OnDrag(At({0, -300}));  // 100 past the top
  EXPECT_LT(Scrolled(view), 0);
  EXPECT_GT(Scrolled(view), -100) << "past the end the content follows less than the finger";
  view.OnEndDrag(At({0, -300}));
  Frames(60);
  EXPECT_NEAR(Scrolled(view), 0, 0.01);
  EXPECT_NEAR(view.VerticalPosition(), 1, 0.0001);
}

// With clamped movement the ends hold during the drag itself, so there is nothing to spring back
// from: a pull of 2000 stops at 700.
TEST_F(ScrollViewTest, AClampedViewNeverShowsPastItsEnds) {
  ScrollView& view = List(10, R"(movement="clamped")");
  view.OnBeginDrag(At({0, 0}));
  view.OnDrag(At({0, -100}));
  EXPECT_EQ(Scrolled(view), 0);
  view.OnDrag(At({0, 2000}));
  EXPECT_EQ(Scrolled(view), 700);
  view.OnEndDrag(At({0, 2000}));

  // Rows taken away at the bottom: the view keeps to the new end.
  for (int i = 9; i >= 5; --i) view.Content()->Find("row" + std::to_string(i))->DestroyNow();
  // Five rows are left, 500 high, so the old offset of 700 has to come down to 200 although nobody
  // scrolled.
  Frames(2);
  EXPECT_EQ(Scrolled(view), 200);
  EXPECT_EQ(view.VerticalPosition(), 0);
}

TEST_F(ScrollViewTest, AFlickCoastsAndStopsInsideTheBounds) {
  ScrollView& view = List(30);
  view.OnBeginDrag(At({0, 0}));
  for (int i = 1; i <= 5; ++i) {
    view.OnDrag(At({0, 30.0f * i}));
    // Speed needs time between moves, so each step of 30 gets its own frame.
    Frames(1);
  }
  view.OnEndDrag(At({0, 150}));
  EXPECT_GT(view.Velocity().y, 0);
  Frames(10);
  EXPECT_GT(Scrolled(view), 150);
  Frames(600);
  // The speed must end at exactly 0, not fade for ever towards it.
  EXPECT_EQ(view.Velocity().y, 0);
  EXPECT_GE(view.VerticalPosition(), 0);
  EXPECT_LE(view.VerticalPosition(), 1);
}

TEST_F(ScrollViewTest, WheelStepsAreClampedToTheEnds) {
  ScrollView& view = List(10);
  PointerEvent wheel;
  wheel.scroll = -2;  // towards the user: further down the list
  view.OnScroll(wheel);
  EXPECT_EQ(Scrolled(view), 80);
  // Five steps back are worth 200 but only 80 are left, so the list stops at 0; the 100 steps
  // below would go 4000 and stop at 700.
  wheel.scroll = 5;
  view.OnScroll(wheel);
  EXPECT_EQ(Scrolled(view), 0);
  wheel.scroll = -100;
  view.OnScroll(wheel);
  EXPECT_EQ(Scrolled(view), 700);
}

TEST_F(ScrollViewTest, RowsScrolledOutOfTheViewAreNotHit) {
  ScrollView& view = List(10);
  view.SetVerticalPosition(0);
  Node& first = *view.Content()->Find("row0");
  Node& last = *view.Content()->Find("row9");
  // At an offset of 700 the centre of row0 lies at 800, far above the view, and that of row9 at
  // -100, inside its 150 to -150.
  EXPECT_FALSE(InsideMasks(first, first.WorldPosition()));
  EXPECT_TRUE(InsideMasks(last, last.WorldPosition()));
  EXPECT_TRUE(view.Viewport()->GetComponent<RectMask>());

  view.GetNode().SetScale({0, 1});  // hidden by scale: nothing inside is hit
  // The point is the centre of the view, which the mask would contain at full scale.
  EXPECT_FALSE(InsideMasks(last, {0, 0}));
}

TEST_F(ScrollViewTest, ACloneScrollsItsOwnContentAndHasNoListeners) {
  ScrollView& view = List(10);
  int heard = 0;
  view.AddListener([&](Vec2) { ++heard; });
  Node& copy = LayoutLoader::Clone(view.GetNode(), *screen);
  Frames(1);
  auto& copied = *copy.GetComponent<ScrollView>();
  copied.SetVerticalPosition(0);
  EXPECT_EQ(Scrolled(copied), 700);
  EXPECT_EQ(Scrolled(view), 0);
  // The content sits in a viewport, which sits in the view. Two steps up must therefore reach the
  // copy, or the copy would be moving the original's content.
  EXPECT_EQ(copied.Content()->Parent()->Parent(), &copy);
  EXPECT_EQ(heard, 0);
}

TEST_F(ScrollViewTest, BarShowsTheShareInViewAndScrollsWhenPressed) {
  ScrollView& view = List(10, R"(scrollbar="true")");
  Frames(1);
  auto& bar = *view.GetNode().Find("scrollbar")->GetComponent<ScrollBar>();
  // The handle takes the share of the content in view: 300 of 1000, or 0.3 of the track.
  EXPECT_FLOAT_EQ(bar.HandleSize(), 300.0f / 1000);
  EXPECT_EQ(bar.Value(), 1);
  EXPECT_EQ(view.Viewport()->Size().x, 400 - 24) << "the bar has its own room";

  Node& track = bar.GetNode();
  // The point is one unit above the track's lower edge, turned into world space because the event
  // carries world positions.
  bar.OnPointerDown(At(track.WorldMatrix().Apply({0, track.LocalRect().y + 1})));  // the bottom end
  EXPECT_EQ(view.VerticalPosition(), 0);
  Frames(1);
  EXPECT_EQ(bar.Value(), 0);
  Node& handle = *track.Find("handle");
  // At the bottom the handle's lower edge meets the track's, so its offset from the top and its
  // height add up to the whole track.
  EXPECT_FLOAT_EQ(FromTopLeft(handle).y + handle.Size().y, track.Size().y);
}

}  // namespace
