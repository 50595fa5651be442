// The drop from the sky: the point the stick chooses, and the pieces about it.
#include <gtest/gtest.h>

#include "match/rules/sky_drop.h"

namespace {

TEST(SkyDrop, FallsAboutTheCasterMovedByTheSticksXAtFixedHeights) {
  const match::SkyDrop drop{.pieces = {{.x_offset = -1, .height = 13},
                                       {.x_offset = 0, .height = 12, .delay_seconds = 0.5f},
                                       {.x_offset = 1, .height = 13, .delay_seconds = 1}}};
  struct Case {
    float caster_x, stick_x, range, middle;
  };
  const Case cases[] = {
      {2, 0, 10, 2},       // straight up: onto the caster
      {2, 1, 10, 12},      // full right
      {2, -0.5f, 10, -3},  // half left
      {-7, 0.3f, 0, -7},   // no range
  };
  for (const Case& c : cases) {
    auto pieces = match::PlanSkyDrop(drop, c.caster_x, c.stick_x, c.range);
    ASSERT_EQ(pieces.size(), 3U);
    EXPECT_FLOAT_EQ(match::DropPointX(c.caster_x, c.stick_x, c.range), c.middle);
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_FLOAT_EQ(pieces[i].origin.x, c.middle + drop.pieces[i].x_offset);
      EXPECT_FLOAT_EQ(pieces[i].origin.y, drop.pieces[i].height);  // whatever the caster's height
      EXPECT_FLOAT_EQ(pieces[i].delay_seconds, drop.pieces[i].delay_seconds);
    }
  }
}

}  // namespace
