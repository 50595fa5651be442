#include "engine/input/finger_ids.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace engine;

TEST(FingerIds, AnySystemIdBecomesTheLowestFreePointerFromOne) {
  FingerIds ids;
  // Ids that a plain 1 + id would have turned into the mouse (0), the
  // binding's finger (-1) or a wrapped number.
  const int64_t first = -1, second = std::numeric_limits<int64_t>::max(), third = int64_t{1} << 32;
  EXPECT_EQ(ids.Down(first), 1);
  EXPECT_EQ(ids.Down(second), 2);
  EXPECT_EQ(ids.Down(third), 3);
  EXPECT_EQ(ids.Down(second), 2) << "a finger already down keeps its id";
  EXPECT_EQ(ids.Find(third), 3);

  // Lifting frees the id for the next finger; the others keep theirs.
  EXPECT_EQ(ids.Up(first), 1);
  EXPECT_EQ(ids.Find(first), std::nullopt);
  EXPECT_EQ(ids.Down(-2), 1);
  EXPECT_EQ(ids.Find(second), 2);
  EXPECT_EQ(ids.Down(0), 4);

  // A finger never seen going down has no id.
  EXPECT_EQ(ids.Up(77), std::nullopt);
  EXPECT_EQ(ids.Find(77), std::nullopt);
  ids.Clear();
  EXPECT_EQ(ids.Down(second), 1);
}
