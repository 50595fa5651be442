/*
 * Checks the order of dotted version texts, including empty, padded and non-numeric ones.
 */
#include "entry/version_order.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* a;
  const char* b;
  int order;  // -1, 0, 1
};

// Only the sign of the comparison counts, whatever its size.
int Sign(int value) { return (value > 0) - (value < 0); }

TEST(VersionOrder, ComparesDottedNumbersPartByPart) {
  // 1.0.9a ranks above 1.0.10 although 9 is below 10, and a 20-digit part must not overflow.
  const Case cases[] = {
      {"1.0.10", "1.0.9", 1},
      {"1.0.9", "1.0.10", -1},
      {"1.0.9", "1.0.9", 0},
      {"2.0", "10.0", -1},
      {"1.2", "1.2.1", -1},
      {"1.2.0", "1.2", 1},
      {"01.2", "1.2", 0},
      {"1.0.9 ", "1.0.9", 0},
      {"", "1.0", -1},
      {"1.0", "", 1},
      {"", "", 0},
      {"1.0.b", "1.0.a", 1},
      {"1.0.9a", "1.0.10", 1},
      {"1.x", "1.2", 1},
      {"99999999999999999999.1", "2.1", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(entry::CompareVersions(c.a, c.b)), c.order) << c.a << " against " << c.b;
  }
}

}  // namespace
