/*
 * Checks interpolation with and without its factor held to 0..1, and rounding where a half goes to
 * the even neighbour.
 */
#include "engine/scene/math.h"

#include <gtest/gtest.h>

#include "engine/anim/animation_set.h"

using namespace engine;

TEST(Math, LerpHoldsItsFactorToTheEndsAndTheUnclampedFormDoesNot) {
  EXPECT_EQ(Lerp(2.0f, 4.0f, 0.5f), 3);
  EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4);
  EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2);
  EXPECT_EQ(Lerp(Vec2{0, 0}, Vec2{2, 4}, 2.0f), (Vec2{2, 4}));
  EXPECT_EQ(LerpUnclamped(2.0f, 4.0f, 1.5f), 5);
  // A popup's spring overshoots its size on purpose.
  AnimationSet::Track spring;
  spring.ease = Ease::OutBack;
  spring.keys = {{0, {0.6f, 0}}, {1, {1, 0}}};
  EXPECT_GT(spring.ValueAt(0.7f).x, 1.0f);
}

TEST(Math, RoundsHalvesToTheEvenNeighbour) {
  // The last case is a half that a double still holds exactly, as its steps near 1e15 are 0.125.
  // Negative zero would pass for -0.5, since it equals 0.
  const double cases[][2] = {{0.5, 0},   {1.5, 2}, {2.5, 2}, {3.5, 4},   {-0.5, 0}, {-1.5, -2},
                             {-2.5, -2}, {2.4, 2}, {2.6, 3}, {-2.6, -3}, {7, 7},    {1e15 + 0.5, 1e15}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfToEven(c[0]), c[1]) << c[0];
}
