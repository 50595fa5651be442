/*
 * Checks a carousel of pages: how the pages are laid out, how code and swipes change the current
 * page, and how the dots follow it. The tests load a three-page carousel, then either call the
 * page view directly or feed it drag events. They read the result from the content's offset, which
 * is -500 times the page once it is at rest.
 */
#include "engine/ui/page_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/layout_fixture.h"

using namespace engine;
using testing_support::LayoutFixture;

namespace {

struct PageViewTest : LayoutFixture {
  // Three 500 x 300 pages with their dots, centred on the world's origin.
  Node& Carousel() {
    Node& node = Load(R"(<node name="carousel" size="500 300">
                           <pages name="banners" anchor="stretch">
                             <node name="p0"/><node name="p1"/><node name="p2"/>
                           </pages>
                           <dots name="dots" pages="banners" anchor="bottom" size="200 30"/>
                         </node>)");
    Frames(1);
    return node;
  }
  static PageView& Pages(Node& carousel) { return *carousel.Find("banners")->GetComponent<PageView>(); }
  static float ContentX(PageView& view) { return view.Content()->AnchoredPosition().x; }
  // The dots, "on" or "off" each.
  static std::vector<std::string> Dots(Node& carousel) {
    std::vector<std::string> shown;
    // Inactive dot nodes are left out, so the length of the result is the number of dots on show.
    for (const auto& dot : carousel.Find("dots")->Children())
      if (dot->ActiveSelf())
        shown.push_back(dot->GetComponent<Image>()->SpriteName() == "ui/dot_on" ? "on" : "off");
    return shown;
  }
  static PointerEvent At(float x) {
    PointerEvent event;
    // Both points are the same in each event, so the length of a drag shows only from one event to
    // the next.
    event.world = event.press_world = {x, 0};
    return event;
  }
};

TEST_F(PageViewTest, PagesFillTheViewSideBySide) {
  Node& carousel = Carousel();
  PageView& view = Pages(carousel);
  EXPECT_EQ(view.PageCount(), 3);
  EXPECT_EQ(view.Content()->Size(), (Vec2{1500, 300}));
  EXPECT_EQ(FromTopLeft(*view.Content()->Find("p1")), (Rect{500, 0, 500, 300}));
  EXPECT_EQ(Dots(carousel), (std::vector<std::string>{"on", "off", "off"}));
}

TEST_F(PageViewTest, GoToPageSlidesThereAndTheDotsFollow) {
  Node& carousel = Carousel();
  PageView& view = Pages(carousel);
  std::vector<int> heard;
  view.AddListener([&](int page) { heard.push_back(page); });

  view.GoToPage(2);
  // The listener hears of the new page as soon as it is asked for, before a frame has moved the
  // content.
  EXPECT_EQ(heard, (std::vector<int>{2}));
  Frames(9);  // half of the slide
  // At half time the content is already more than half way from 0 to -1000.
  EXPECT_LT(ContentX(view), -500);
  EXPECT_GT(ContentX(view), -1000);
  EXPECT_EQ(Dots(carousel), (std::vector<std::string>{"off", "off", "on"}));
  Frames(12);
  EXPECT_EQ(ContentX(view), -1000);
  EXPECT_FALSE(view.Sliding());

  // Page 7 becomes page 2, which is already current, so the listener hears nothing.
  view.GoToPage(7);  // past the end: stays on the last page, nothing to tell
  // Without the slide the content is in place at once, with no frame in between.
  view.GoToPage(0, false);
  EXPECT_EQ(ContentX(view), 0);
  EXPECT_EQ(heard, (std::vector<int>{2, 0}));
}

TEST_F(PageViewTest, ASwipeTurnsThePageWhenLongOrQuickEnough) {
  // A quarter of a page is 125 units. The quick swipe covers just 4 x 30 = 120, so it turns the
  // page by its speed of 30 units a frame.
  struct Case {
    const char* what;
    int steps;
    float step;       // units the finger moves each step, negative to the left
    bool frame_each;  // a frame between steps, so that the speed is measured
    int expected;
  } cases[] = {
      {"slow and past a quarter of the page", 1, -150, false, 1},
      {"slow and short", 1, -50, false, 0},
      {"quick and short", 4, -30, true, 1},
      {"towards a page that is not there", 1, 200, false, 0},
  };
  for (const auto& c : cases) {
    Node& carousel = Carousel();
    PageView& view = Pages(carousel);
    view.OnBeginDrag(At(0));
    for (int i = 1; i <= c.steps; ++i) {
      view.OnDrag(At(c.step * i));
      if (c.frame_each) Frames(1);
    }
    view.OnEndDrag(At(c.step * c.steps));
    // Gives the slide time to finish, so that the offset can be compared exactly.
    Frames(30);
    EXPECT_EQ(view.CurrentPage(), c.expected) << c.what;
    // For page 0 the product is a negative zero, which compares equal to 0.
    EXPECT_EQ(ContentX(view), -500.0f * c.expected) << c.what;
    carousel.DestroyNow();
  }
}

TEST_F(PageViewTest, ACloneWithAPageMoreLaysOutItsOwnPagesAndDots) {
  Node& carousel = Carousel();
  Node& copy = LayoutLoader::Clone(carousel, *screen);
  // The added page is 10 x 10 at first, and the layout stretches it to the 500 x 300 of the view.
  Box(*Pages(copy).Content(), {10, 10}, "p3");
  Frames(1);
  EXPECT_EQ(Pages(copy).PageCount(), 4);
  EXPECT_EQ(Pages(copy).Content()->Size().x, 2000);
  EXPECT_EQ(Dots(copy).size(), 4u);
  EXPECT_EQ(Dots(carousel).size(), 3u);

  Pages(copy).GoToPage(3, false);
  Frames(1);
  EXPECT_EQ(Dots(copy), (std::vector<std::string>{"off", "off", "off", "on"}));
  // Turning the copy's page must leave the carousel it was cloned from on its first page.
  EXPECT_EQ(Pages(carousel).CurrentPage(), 0);
  EXPECT_EQ(FromTopLeft(*Pages(copy).Content()->Find("p3")), (Rect{1500, 0, 500, 300}));
}

}  // namespace
