// The HUD's arithmetic: bar fractions, clock faces, card order, damage
// numbers and rank names.
#include "match/hud/hud_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Ravok::Controller::HudRules;

// A part above the whole fills the bar, as 300 of 200 gives 1 and not 1.5. A negative part, a
// whole of zero or less, or a NaN on either side gives 0, so no caller has to check first.
TEST(HudRules, FractionsStayWithinTheBar) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float part, whole, fill;
  };
  for (Case c : {Case{50, 200, 0.25F}, Case{300, 200, 1}, Case{-40, 200, 0}, Case{10, 0, 0}, Case{0, 0, 0},
                 Case{nan, 100, 0}, Case{5, nan, 0}, Case{3, -6, 0}})
    EXPECT_FLOAT_EQ(Fraction(c.part, c.whole), c.fill) << c.part << " / " << c.whole;
}

// Seconds are cut, not rounded: 95.5 is one minute and 35.5 s and reads 01:35. Red starts at 30.0,
// so 30.5 shows the same digits in the calm colour. The second argument places the moment within
// the blink: 0.2 is lit, 0.6 is blank but still red.
TEST(HudRules, ClockReadsMinutesAndSecondsAndBlinksRedAtTheEnd) {
  EXPECT_EQ(MinutesSeconds(95.5), "01:35");
  EXPECT_EQ(MinutesSeconds(125), "02:05");
  EXPECT_EQ(MinutesSeconds(5999), "99:59");
  EXPECT_EQ(MinutesSeconds(-3), "00:00");
  const ClockFace calm = ClockAt(30.5, 0.7);
  EXPECT_EQ(calm.text, "00:30");
  EXPECT_FALSE(calm.red);
  const ClockFace lit = ClockAt(30.0, 0.2), dark = ClockAt(30.0, 0.6);
  EXPECT_EQ(lit.text, "00:30");
  EXPECT_TRUE(lit.red);
  EXPECT_EQ(dark.text, "");
  EXPECT_TRUE(dark.red);
}

TEST(HudRules, CardsSortByCountWithTiesInMakingOrder) {
  // Made in the order: the second player's card, the first's, the third's.
  EXPECT_EQ(CardOrder({2, 2, 1}), (std::vector<std::size_t>{0, 1, 2}));
  // The result lists card indexes, not counts: index 3 holds 5, index 1 holds 3, then the two
  // zeros follow as 0 and 2.
  EXPECT_EQ(CardOrder({0, 3, 0, 5}), (std::vector<std::size_t>{3, 1, 0, 2}));
  EXPECT_TRUE(CardOrder({}).empty());
}

// Only an ally's gain gets a plus and green. Zero counts as no gain and is red, and an enemy's
// number is gray whatever its sign.
TEST(HudRules, DamageNumbersTellAlliesGainAndLossFromEnemies) {
  using Tint = DamageLook::Tint;
  struct Case {
    bool ally;
    float amount;
    const char* text;
    Tint tint;
  };
  for (Case c : {Case{true, 15, "+15", Tint::Green}, Case{true, -12.5F, "-12.5", Tint::Red},
                 Case{true, 0, "0", Tint::Red}, Case{false, -12.5F, "-12.5", Tint::Gray},
                 Case{false, 30, "30", Tint::Gray}}) {
    const DamageLook look = DamageText(c.ally, c.amount);
    EXPECT_EQ(look.text, c.text);
    EXPECT_EQ(look.tint, c.tint) << c.text;
  }
}

// Index 15 is the last with a name; anything above it gives an empty string, up to the largest
// byte.
TEST(HudRules, RankNamesEndAtChallengy) {
  EXPECT_EQ(RankName(0), "Bronze 3");
  EXPECT_EQ(RankName(9), "Platium 3");
  EXPECT_EQ(RankName(15), "Challengy");
  EXPECT_EQ(RankName(16), "");
  EXPECT_EQ(RankName(255), "");
}

}  // namespace
