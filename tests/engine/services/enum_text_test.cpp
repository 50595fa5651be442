/*
 * Checks that QC_ENUM_TEXT lets EnumText give the name of a listed value and the decimal number of
 * one that isn't listed, across gaps, negative values and an unsigned char base.
 */
#include "engine/services/enum_text.h"

#include <gtest/gtest.h>

namespace {

enum class Phase : unsigned char { Waiting = 3, Playing = 7, Ended };
QC_ENUM_TEXT(Phase, Waiting, Playing, Ended)

enum class Sign { Minus = -1, Zero, Plus, Unlisted };
QC_ENUM_TEXT(Sign, Minus, Zero, Plus)

TEST(EnumText, NamesListedValuesAndNumbersTheRest) {
  EXPECT_EQ(EnumText(Phase::Waiting), "Waiting");
  EXPECT_EQ(EnumText(Phase::Playing), "Playing");
  EXPECT_EQ(EnumText(Phase::Ended), "Ended");
  EXPECT_EQ(EnumText(static_cast<Phase>(200)), "200");
  EXPECT_EQ(EnumText(Sign::Minus), "Minus");
  EXPECT_EQ(EnumText(Sign::Plus), "Plus");
  // Unlisted follows Plus, which is 1, so its value is 2.
  EXPECT_EQ(EnumText(Sign::Unlisted), "2");
}

}  // namespace
