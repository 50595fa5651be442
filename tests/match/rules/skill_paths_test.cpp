// The skills' curved paths: a lob's points and heading, and the circling orbs.
#include <gtest/gtest.h>

#include <cmath>

#include "match/rules/skill_paths.h"

namespace {

using engine::Vec2;

// The peak lifts the curve's middle control point, not the curve, so the path reaches half of it:
// a peak of 3 thrown from height 2 passes through 3.5.
TEST(SkillPaths, ALobRisesToHalfItsPeakAndComesDownOnItsEnd) {
  struct Case {
    const char* what;
    Vec2 start, end;
    float peak, t;
    Vec2 at;
  };
  const Case cases[] = {
      {"starts at its start", {1, 2}, {9, 2}, 3, 0, {1, 2}},
      {"half the peak over the middle at half time", {1, 2}, {9, 2}, 3, 0.5f, {5, 3.5f}},
      {"ends on its end", {1, 2}, {9, 2}, 3, 1, {9, 2}},
      {"held to its end past the time", {1, 2}, {9, 2}, 3, 1.7f, {9, 2}},
      {"thrown straight up it comes back down", {0, 0}, {0, 0}, 3.5f, 0.5f, {0, 1.75f}},
      {"the grenade's fall of 7 to the side", {0, 0}, {5, -7}, 7, 0.5f, {2.5f, 0}},
  };
  for (const Case& c : cases) {
    Vec2 at = match::ArcPointAt(match::ArcOver(c.start, c.end, c.peak), c.t);
    EXPECT_NEAR(at.x, c.at.x, 1e-4) << c.what;
    EXPECT_NEAR(at.y, c.at.y, 1e-4) << c.what;
  }
  // It leaves its end heading down its last slope; up-and-down leaves straight down.
  Vec2 heading = match::ArcHeadingAt(match::ArcOver({0, 0}, {8, 0}, 3), 1);
  // The last slope runs from the middle point (4, 3) to the end (8, 0): (4, -3) over its length 5
  // gives (0.8, -0.6).
  EXPECT_NEAR(heading.x, 0.8f, 1e-4);
  EXPECT_NEAR(heading.y, -0.6f, 1e-4);
  heading = match::ArcHeadingAt(match::ArcOver({0, 0}, {0, 0}, 3), 1);
  EXPECT_NEAR(heading.y, -1, 1e-4);
}

TEST(SkillPaths, OrbsCircleAtTheirOwnRadiusAndPace) {
  for (int orb = 0; orb < 3; ++orb) {
    // One number sets both the radius and the starting angle of 15 * n radians, so the orbs start
    // out spread apart.
    auto n = static_cast<float>(orb + 1);
    Vec2 start = match::OrbitOffset(orb, 0);
    EXPECT_NEAR(start.Length(), n, 1e-4);
    EXPECT_NEAR(start.x, std::sin(15 * n) * n, 1e-4);
    EXPECT_NEAR(start.y, std::cos(15 * n) * n, 1e-4);
    // A second later it has turned 5 + 0.5 orb radians.
    Vec2 later = match::OrbitOffset(orb, 1);
    // Angles here run from the y axis, hence x before y in atan2. The difference is start minus
    // later, so the expected turn is negative, and both sides are wrapped to within half a circle
    // because atan2 drops whole turns: -5 becomes about 1.283.
    float turned = std::atan2(start.x, start.y) - std::atan2(later.x, later.y);
    float expected = std::remainder(-(5 + 0.5f * static_cast<float>(orb)), 2 * 3.14159265f);
    EXPECT_NEAR(std::remainder(turned, 2 * 3.14159265f), expected, 1e-3);
  }
}

}  // namespace
