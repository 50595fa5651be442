// A bullet's straight flight and the choice of the match's map.
#include <gtest/gtest.h>

#include "match/rules/bullet_flight.h"
#include "match/rules/map_choice.h"

namespace {

using engine::Vec2;

// An ended step reports the end point itself, not the spot the movement reached. On the slant, 50
// units in one frame would carry the bullet to (30, 40), yet it must come out at (6, 8).
TEST(BulletFlight, EndsOnItsEndPointWhenNearReachedPassedOrFallen) {
  struct Case {
    const char* what;
    Vec2 from, end, direction;
    float speed, seconds;
    bool ended;
    Vec2 at;
  };
  // The half unit is measured after the move: 20 * 0.03 takes x from 9 to 9.6, which is 0.4 short
  // and so ends on 10. The fall case moves only from -9.9 to -10.9, far from its end at -30, so it
  // is the height that ends it.
  const Case cases[] = {
      {"flies on", {0, 0}, {10, 0}, {1, 0}, 20, 0.1F, false, {2, 0}},
      {"range 0 ends at once", {3, 1}, {3, 1}, {1, 0}, 20, 0.016F, true, {3, 1}},
      {"within half a unit", {9, 0}, {10, 0}, {1, 0}, 20, 0.03F, true, {10, 0}},
      {"one long frame carries it past", {0, 0}, {10, 0}, {1, 0}, 20, 2, true, {10, 0}},
      {"passing on a slant", {0, 0}, {6, 8}, {0.6F, 0.8F}, 50, 1, true, {6, 8}},
      {"below the map", {0, -9.9F}, {0, -30}, {0, -1}, 10, 0.1F, true, {0, -30}},
      {"standing still far from its end", {0, 0}, {10, 0}, {1, 0}, 0, 1, false, {0, 0}},
      {"standing still near its end", {9.7F, 0}, {10, 0}, {1, 0}, 0, 1, true, {10, 0}},
  };
  for (const Case& each : cases) {
    match::BulletStep step = match::StepBullet(each.from, each.end, each.direction, each.speed, each.seconds);
    EXPECT_EQ(step.ended, each.ended) << each.what;
    EXPECT_NEAR(step.position.x, each.at.x, 1e-4) << each.what;
    EXPECT_NEAR(step.position.y, each.at.y, 1e-4) << each.what;
  }
}

TEST(MapChoice, TheStoredMapIdPicksTheMapAndTheDeathMatch) {
  EXPECT_EQ(match::MapOfMode(3).scene, "DeathMap");
  EXPECT_TRUE(match::MapOfMode(3).death_match);
  EXPECT_EQ(match::MapOfMode(2).scene, "Map2v2");
  EXPECT_EQ(match::MapOfMode(0).scene, "Map1v3");
  // Ids without a map of their own, negative ones included, fall back to Map1v1 without a death
  // match.
  for (int other : {1, 7, -1}) {
    EXPECT_EQ(match::MapOfMode(other).scene, "Map1v1") << other;
    EXPECT_FALSE(match::MapOfMode(other).death_match);
  }
}

}  // namespace
