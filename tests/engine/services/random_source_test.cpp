/*
 * Checks that RandomSource repeats its sequence for a given seed, that its integer, float and unit
 * draws stay within their bounds, and that empty ranges give their low end.
 */
#include "engine/services/random_source.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using engine::RandomSource;

TEST(RandomSource, TheSameSeedRepeatsAndRangesKeepToTheirEnds) {
  RandomSource a(42), b(42);
  std::vector<int> first, second;
  for (int i = 0; i < 50; ++i) {
    first.push_back(a.Range(0, 1000));
    second.push_back(b.Range(0, 1000));
  }
  EXPECT_EQ(first, second);

  RandomSource r(7);
  std::set<int> seen;
  // With 2000 draws over five values a missing one is practically impossible, and the fixed seed
  // keeps the outcome the same on each run.
  for (int i = 0; i < 2000; ++i) {
    int index = r.Index(5);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 5);
    seen.insert(index);
    float x = r.Range(-1.5f, 2.5f);
    ASSERT_GE(x, -1.5f);
    ASSERT_LE(x, 2.5f);
    float unit = r.Unit();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LT(unit, 1.0f);
  }
  EXPECT_EQ(seen.size(), 5u);  // every index comes up
}

TEST(RandomSource, EmptyRangesGiveTheirLowEnd) {
  RandomSource r(1);
  EXPECT_EQ(r.Index(0), 0);
  EXPECT_EQ(r.Index(-3), 0);
  EXPECT_EQ(r.Range(4, 4), 4);
  EXPECT_EQ(r.Range(4, 2), 4);
  EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
  // Float ends given backwards need only give something between them, whereas the integer Range(4,
  // 2) must give exactly 4.
  float swapped = r.Range(3.0f, 1.0f);
  EXPECT_GE(swapped, 1.0f);
  EXPECT_LE(swapped, 3.0f);
}
