/*
 * Checks how money is shown and read back: whole amounts with grouped digits, short forms with a
 * unit letter, and the parser for short forms. The formatters follow the language that Speak sets,
 * while the parser cases run without choosing one. Another test covers balance updates, which
 * store values in the user info and post a UI event through the fixture's hook. Durations are
 * checked at the end.
 */
#include "framework/core/money_helper.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/config/client_language.h"
#include "framework/config/user_info.h"
#include "framework/config_fixture.h"
#include "framework/core/time_utils.h"

namespace {

using framework::MoneyHelper;

class MoneyHelperTest : public testing_support::ConfigFixture {
 protected:
  static void Speak(const char* code) { framework::ClientConfig::Language::SetLANG(code); }
};

TEST_F(MoneyHelperTest, WholeAmountsAreGroupedByLanguage) {
  struct Case {
    const char* lang;
    int64_t amount;
    const char* text;
  };
  // The sign stays in front of the groups. The largest int64 must keep its final 807; a detour
  // through double would round it to 808.
  const Case cases[] = {
      {"en", 0, "0"},
      {"en", 7654321, "7,654,321"},
      {"vn", 7654321, "7.654.321"},
      {"th", 1234, "1,234"},  // no culture of its own
      {"en", -1500, "-1,500"},
      {"en", INT64_MAX, "9,223,372,036,854,775,807"},
  };
  for (const auto& c : cases) {
    Speak(c.lang);
    EXPECT_EQ(MoneyHelper::FormatNumberAbsolute(c.amount), c.text) << c.lang << " " << c.amount;
    EXPECT_EQ(MoneyHelper::FormatAbsoluteWithoutUnit(c.amount), c.text);
  }
  Speak("en");
  EXPECT_EQ(MoneyHelper::FormatAbsolute(2500), "2,500 Xu");
  EXPECT_EQ(MoneyHelper::FormatAbsoluteSilver(5), "5 silver");
  EXPECT_EQ(MoneyHelper::FormatAbsoluteGold(0), "0 gold");
}

TEST_F(MoneyHelperTest, ShortFormsCutTheThirdDecimal) {
  struct Case {
    const char* lang;
    int64_t amount;
    const char* text;
    const char* compact;
  };
  // Decimals are cut, not rounded: 1239 is 1.239 thousand and shows 1.23. Zeros at the end go, so
  // 1500 gives 1.5 and 2000 gives 2. Amounts below 1000, negative ones included, are written
  // plainly without unit or grouping, hence "-5000".
  const Case cases[] = {
      {"en", 999, "999", "999"},
      {"en", 1500, "1.5 K", "1.5K"},
      {"en", 1239, "1.23 K", "1.23K"},
      {"en", 7654321, "7.65 M", "7.65M"},
      {"en", 2'500'000'000, "2.5 B", "2.5B"},
      {"vn", 1500, "1,5 N", "1,5N"},
      {"vn", 3'400'000, "3,4 Tr", "3,4Tr"},
      {"tw", 1500, "1.5 K", "1.5K"},  // no compact row: the "en" one
      {"xx", 2000, "2 K", "2K"},      // no row at all
      {"en", -5000, "-5000", "-5000"},
  };
  for (const auto& c : cases) {
    Speak(c.lang);
    EXPECT_EQ(MoneyHelper::FormatRelativelyWithoutUnit(c.amount), c.text) << c.lang << " " << c.amount;
    EXPECT_EQ(MoneyHelper::FormatRelativelyWithoutUnitForCenter(c.amount), c.compact)
        << c.lang << " " << c.amount;
  }
  Speak("en");
  // The argument type picks the overload: an int64_t is formatted, a string_view is parsed back
  // into an amount.
  EXPECT_EQ(MoneyHelper::FormatRelatively(int64_t{1500}), "1.5 K Xu");
  EXPECT_EQ(MoneyHelper::FormatRelativelyGold(1500), "1.5 K gold");
  // A fraction below one loses its leading zero, but zero itself stays "0".
  EXPECT_EQ(MoneyHelper::FormatFloat(0.5f), ".5");
  EXPECT_EQ(MoneyHelper::FormatFloat(0.0f), "0");
  EXPECT_EQ(MoneyHelper::FormatFloat(2.999f), "2.99");
}

TEST_F(MoneyHelperTest, ShortFormsReadBack) {
  struct Case {
    const char* text;
    int64_t amount;
  };
  // N stands for thousands, Tr for millions and Ty for billions, and a trailing Xu changes
  // nothing. The separator depends on the unit: in "1.25N" the dot marks decimals and gives 1250,
  // in "7.654" it groups digits and gives 7654.
  const Case cases[] = {
      {"1,5 Tr", 1'500'000},         {"5N", 5'000}, {"7.654", 7654},
      {"2,05 Ty Xu", 2'050'000'000}, {"12 Xu", 12}, {"1.25N", 1250},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MoneyHelper::FormatRelatively(std::string_view(c.text)), c.amount) << c.text;
  // No digits, no decimals after the comma or an unknown suffix is a malformed text.
  for (const char* text : {"", "abc", "1,N", "Tr", "1.5x"}) {
    EXPECT_THROW(MoneyHelper::FormatRelatively(std::string_view(text)), std::invalid_argument) << text;
  }
  // Well formed but too big: 9999999999Ty is about 10^19, above the int64 limit of about 9.2 *
  // 10^18. A fraction with too many digits fails the same way, although its value is only 1000.
  for (const char* text : {"99999999999999999999", "9999999999Ty", "1,0000000000000000000000N"}) {
    EXPECT_THROW(MoneyHelper::FormatRelatively(std::string_view(text)), std::out_of_range) << text;
  }
}

TEST_F(MoneyHelperTest, BalanceUpdatesKeepNegativesAndPostOnce) {
  using User = framework::ClientConfig::UserInfo;
  User::SetCOIN(10);
  User::SetRUBY(20);
  User::SetGEM(30);
  // The order is coin, ruby, gem, and a negative argument leaves that balance alone. One event
  // covers the whole call, and the setters above posted none.
  MoneyHelper::UpdateMoney(-1, 50, -1);
  EXPECT_EQ(User::COIN(), 10);
  EXPECT_EQ(User::RUBY(), 50);
  EXPECT_EQ(User::GEM(), 30);
  EXPECT_EQ(events_, std::vector<framework::UiEvent>{framework::UiEvent::ChangeProfileData});
  // The single update has no such rule and stores the negative value as it is.
  MoneyHelper::UpdateGem(-4);
  EXPECT_EQ(User::GEM(), -4);
  MoneyHelper::UpdateRuby(0);
  EXPECT_EQ(User::RUBY(), 0);
  // One event from each of the three update calls.
  EXPECT_EQ(events_.size(), 3u);
}

TEST(TimeUtils, DurationsShowTheHourOfTheDay) {
  using framework::Utils;
  // Whole days are dropped: 90000 seconds are 25 hours and show as 01:00:00.
  const std::pair<int, const char*> cases[] = {
      {3661, "01:01:01"}, {90000, "01:00:00"}, {0, "00:00:00"}, {86399, "23:59:59"}, {59, "00:00:59"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(Utils::TimeUtils::GetTimeInString_HHMMSS(seconds), text);
}

}  // namespace
