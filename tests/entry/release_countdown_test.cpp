/*
 * Checks the date parser and the countdown text. A date becomes milliseconds since 1970 in UTC, or
 * an empty optional if it cannot be read; seconds left become a Vietnamese label.
 */
#include "entry/release_countdown.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ReleaseCountdown, ReadsTheDateForms) {
  // 2030-01-02 03:04:05 UTC.
  constexpr std::int64_t kInstant = 1893553445000;
  EXPECT_EQ(entry::ParseReleaseDate("2030-01-02T03:04:05Z"), kInstant);
  EXPECT_EQ(entry::ParseReleaseDate("2030-01-02 03:04:05Z"), kInstant);
  EXPECT_EQ(entry::ParseReleaseDate("2030-01-02 03:04Z"), kInstant - 5000);
  EXPECT_EQ(entry::ParseReleaseDate("01/02/2030 03:04:05Z"), kInstant);
  // Without a zone it is the machine's own time, which differs from UTC by whole quarter hours.
  std::optional<std::int64_t> local = entry::ParseReleaseDate("2030-01-02 03:04:05");
  ASSERT_TRUE(local.has_value());
  // Holds on either side of UTC: at UTC+7 the difference is -25,200,000 ms, exactly -28 quarter
  // hours of 900,000 ms.
  EXPECT_EQ((*local - kInstant) % (15 * 60 * 1000), 0);
}

TEST(ReleaseCountdown, RefusesWhatIsNoDate) {
  for (const char* text : {"", "soon", "2030-13-01 00:00:00", "2030-04-31 10:00:00", "2030-01-01",
                           "2030-01-01 25:00:00", "2030-01-01 10:00:00 and more", "1969-12-31 23:59:59Z"}) {
    EXPECT_FALSE(entry::ParseReleaseDate(text).has_value()) << text;
  }
}

TEST(ReleaseCountdown, ShowsDaysHoursMinutesAndSecondsWithTwoDigitsAtLeast) {
  // 1 day, 2 hours, 3 minutes and 4 seconds make 93,784 seconds. Below, negative time shows as
  // zero.
  EXPECT_EQ(entry::CountdownText(((1 * 24 + 2) * 60 + 3) * 60 + 4), "01 NGÀY 02 Giờ 03 Phút 04 Giây");
  EXPECT_EQ(entry::CountdownText(0), "00 NGÀY 00 Giờ 00 Phút 00 Giây");
  EXPECT_EQ(entry::CountdownText(123LL * 86400 + 59), "123 NGÀY 00 Giờ 00 Phút 59 Giây");
  EXPECT_EQ(entry::CountdownText(-5), "00 NGÀY 00 Giờ 00 Phút 00 Giây");
}

}  // namespace
