// The text helpers: UTF-8 by character, letter case, name order, number
// formats and parsing, and the wall clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/services/letter_case.h"
#include "engine/services/name_comparison.h"
#include "engine/services/number_format.h"
#include "engine/services/text_convert.h"
#include "engine/services/utf8.h"
#include "engine/services/wall_clock.h"

namespace {

using engine::LetterCase;
using engine::Utf8;

TEST(Utf8, CountsCutsAndTrimsByCharacter) {
  struct Case {
    std::string_view text;
    size_t length;
    // Both count characters, not bytes. In "Mất kết nối" a start of 4 skips "Mất " although ấ
    // takes three bytes, and a count of 100 simply stops at the end of the text.
    size_t start, count;
    std::string_view cut;
  };
  const Case cases[] = {
      {"", 0, 0, 3, ""},
      {"abc", 3, 1, 1, "b"},
      {"Mất kết nối", 11, 0, 3, "Mất"},
      {"Mất kết nối", 11, 4, 100, "kết nối"},
      {"Đường", 5, 1, 2, "ườ"},
      {"Привет", 6, 3, 3, "вет"},
      {"αβγ", 3, 5, 1, ""},   // start past the end
      {"a😀b", 3, 1, 1, "😀"},  // outside the basic plane
      {"a\xff"
       "b",
       3, 1, 1, "\xEF\xBF\xBD"},                          // a broken byte is one character, cut as U+FFFD
      {"\xE1\xBA", 2, 0, 2, "\xEF\xBF\xBD\xEF\xBF\xBD"},  // a sequence cut short
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    EXPECT_EQ(Utf8::Length(test.text), test.length);
    EXPECT_EQ(Utf8::Cut(test.text, test.start, test.count), test.cut);
    // Cut without a count runs to the end of the text. Its result must be valid UTF-8 even for the
    // broken inputs, because each bad byte comes out as U+FFFD.
    EXPECT_TRUE(Utf8::IsValid(Utf8::Cut(test.text, 0)));
  }
  EXPECT_EQ(Utf8::Left("ạbc", 1), "ạ");
  EXPECT_FALSE(Utf8::IsValid("\xC0\xAF"));        // overlong
  EXPECT_FALSE(Utf8::IsValid("\xED\xA0\x80"));    // a surrogate
  EXPECT_TRUE(Utf8::IsValid("\xEF\xBF\xBD ok"));  // U+FFFD itself is fine
  // The emoji takes four bytes, so the round trip also covers a character outside the basic plane.
  EXPECT_EQ(Utf8::Encode(Utf8::Decode("Tiếng Việt 😀")), "Tiếng Việt 😀");
}

TEST(Utf8, TrimRemovesUnicodeSpacesOnly) {
  EXPECT_EQ(Utf8::Trim("  \t tên \n"), "tên");
  EXPECT_EQ(Utf8::Trim("\xC2\xA0\xE3\x80\x80name\xE2\x80\x83"), "name");  // no-break, ideographic, em space
  // Spaces inside the text stay; trimming works from the two ends.
  EXPECT_EQ(Utf8::Trim("a b"), "a b");
  EXPECT_EQ(Utf8::Trim(" \t "), "");
}

TEST(LetterCase, MapsEachScriptByCharacter) {
  struct Case {
    std::string_view lower, upper;
  };
  const Case pairs[] = {
      {"abc xyz 123", "ABC XYZ 123"},
      {"ư đ ạ ơ ă â ê ô", "Ư Đ Ạ Ơ Ă Â Ê Ô"},
      {"mất kết nối được tới máy chủ", "MẤT KẾT NỐI ĐƯỢC TỚI MÁY CHỦ"},
      {"ỳ ỹ ỷ ỵ ữ ử ự ừ", "Ỳ Ỹ Ỷ Ỵ Ữ Ử Ự Ừ"},
      {"àéîõüçñ øæ þ ÿ", "ÀÉÎÕÜÇÑ ØÆ Þ Ÿ"},
      {"łńśźżčřšž őű ŋ", "ŁŃŚŹŻČŘŠŽ ŐŰ Ŋ"},
      {"ǎǐǒǔ ș ț", "ǍǏǑǓ Ș Ț"},
      {"αβγδ ωάέ", "ΑΒΓΔ ΩΆΈ"},
      {"привет ёж їі", "ПРИВЕТ ЁЖ ЇІ"},
      {"ṁḃḟ ẁẃ", "ṀḂḞ ẀẂ"},
      {"日本 😀", "日本 😀"},  // no case: unchanged
  };
  for (const auto& test : pairs) {
    SCOPED_TRACE(test.lower);
    // Each pair is checked in both directions, so the table can hold only letters whose two forms
    // map back to each other. Letters such as ß and ς are tested apart below.
    EXPECT_EQ(LetterCase::Upper(test.lower), test.upper);
    EXPECT_EQ(LetterCase::Lower(test.upper), test.lower);
  }
  // One-way mappings keep their Unicode meaning.
  EXPECT_EQ(LetterCase::Upper("ß ς ſ µ"), "ß Σ S Μ");
  // İ lowers to a plain i, one character for one, and that i would not map back to İ.
  EXPECT_EQ(LetterCase::Lower("İ Σ"), "i σ");
  // The first character is raised and the rest of the text is lowered, not the start of each word:
  // "pHố" becomes "phố".
  EXPECT_EQ(LetterCase::Capitalise("đƯỜNG pHố"), "Đường phố");
  EXPECT_EQ(LetterCase::Capitalise(""), "");
}

TEST(NameComparison, IgnoresCaseAndWeighsAccentsAfterLetters) {
  // Each name sorts before the next.
  const std::vector<std::string_view> ordered = {
      "", "a", "an", "Ân", "anh", "Ánh", "b", "da", "Đa", "dai", "e", "ê", "Élan", "zed", "α", "ж",
  };
  for (size_t i = 0; i + 1 < ordered.size(); ++i) {
    SCOPED_TRACE(std::string(ordered[i]) + " < " + std::string(ordered[i + 1]));
    // Accents count only when the letters tie. "an" comes before "Ân" because the letters are
    // equal and the accent decides, but "Ân" comes before "anh" because "an" is the shorter word.
    EXPECT_LT(engine::NameComparison::Compare(ordered[i], ordered[i + 1]), 0);
    EXPECT_GT(engine::NameComparison::Compare(ordered[i + 1], ordered[i]), 0);
  }
  EXPECT_EQ(engine::NameComparison::Compare("Nguyễn", "NGUYỄN"), 0);
  // A mark typed after its letter weighs as the precomposed letter does.
  EXPECT_EQ(engine::NameComparison::Compare("A\xCC\x81nh", "Ánh"), 0);
  // No two names in the list compare equal, so sorting can give just one order. Starting from the
  // reverse also tests names that are not neighbours, which the loop above does not compare.
  auto shuffled = std::vector<std::string_view>(ordered.rbegin(), ordered.rend());
  std::stable_sort(shuffled.begin(), shuffled.end(), engine::NameComparison::Less);
  EXPECT_EQ(shuffled, ordered);
}

TEST(NumberFormat, GroupsAndRoundsInBothCultures) {
  const auto us = engine::NumberCulture::ByName("en-US");
  const auto vn = engine::NumberCulture::ByName("vi-VN");
  struct Case {
    double value;
    std::string_view en, vi;
  };
  const Case cases[] = {
      {0, "", ""},
      {7654321, "7,654,321", "7.654.321"},
      {1.5, "1.5", "1,5"},
      {1234.567, "1,234.57", "1.234,57"},
      {0.25, ".25", ",25"},   // '#' shows no leading zero
      {0.125, ".12", ",12"},  // half to even
      {0.375, ".38", ",38"},
      {2.5, "2.5", "2,5"},
      {1.005, "1", "1"},  // 1.005 is a little less than that in binary
      {999.999, "1,000", "1.000"},
      {-1234.5, "-1,234.5", "-1.234,5"},
      {-0.001, "", ""},  // rounds to zero: no sign
      {1e15, "1,000,000,000,000,000", "1.000.000.000.000.000"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.value);
    // The two cultures differ only in their marks. 1234.567 is rounded to two decimals and grouped
    // by three, giving 1,234.57 in one and 1.234,57 in the other. A zero gives an empty string,
    // since '#' asks for no digit.
    EXPECT_EQ(engine::NumberFormat::Format(test.value, "#,###.##", us), test.en);
    EXPECT_EQ(engine::NumberFormat::Format(test.value, "#,###.##", vn), test.vi);
  }
  EXPECT_EQ(engine::NumberFormat::Format(int64_t{0}, "#,###.##", us), "");
  // A double cannot hold this value exactly and would round it up to end in 808, so the integer
  // overload has to work on the integer itself.
  EXPECT_EQ(engine::NumberFormat::Format(INT64_MAX, "#,###.##", us), "9,223,372,036,854,775,807");
  // INT64_MIN has no positive counterpart in int64_t, so its digits cannot be had by plain
  // negation.
  EXPECT_EQ(engine::NumberFormat::Format(INT64_MIN, "#,###.##", vn), "-9.223.372.036.854.775.808");
  // A '0' in the pattern forces a digit where '#' would leave it out, so 5 keeps two decimals here
  // and 0.5 keeps its leading zero below.
  EXPECT_EQ(engine::NumberFormat::Format(int64_t{5}, "0.00", us), "5.00");
  EXPECT_EQ(engine::NumberFormat::Format(0.5, "0.#", vn), "0,5");
  // Without a comma in the pattern the digits are not grouped.
  EXPECT_EQ(engine::NumberFormat::Format(1234.0, "####", us), "1234");
  EXPECT_EQ(engine::NumberCulture::ByName("th-TH").group, ',');
}

TEST(NumberFormat, ShortestPrintsTheFewestDigitsThatReadBack) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{5.0, "5"},
                        {4.9, "4.9"},
                        {-0.0, "0"},
                        {0.0, "0"},
                        {-2.5, "-2.5"},
                        {0.1 + 0.2, "0.30000000000000004"},
                        {1234567.0, "1234567"},
                        {1e20, "1e+20"}};
  // The sum 0.1 + 0.2 needs 17 digits, as "0.3" would read back as a different double. Both zeros
  // print as "0", so the sign of -0.0 is dropped.
  for (const auto& c : cases) EXPECT_EQ(engine::NumberFormat::Shortest(c.value), c.text) << c.value;
  // A float prints as the float it is, not as its double digits.
  EXPECT_EQ(engine::NumberFormat::Shortest(4.9f), "4.9");
  EXPECT_EQ(engine::NumberFormat::Shortest(-0.0f), "0");
  EXPECT_EQ(engine::NumberFormat::Shortest(0.1f), "0.1");
}

TEST(TextConvert, ParsesWholeNumbersWithSignAndBlanks) {
  struct Case {
    std::string_view text;
    // Empty when the text as a whole is not a number. Blanks may stand around it and one sign
    // directly before the digits, but an inner blank, a prefix, a decimal point or a value one
    // past the int64_t range gives no result.
    std::optional<int64_t> value;
  };
  const Case cases[] = {
      {"3", 3},
      {" -12 ", -12},
      {"+7", 7},
      {"\t42\n", 42},
      {"007", 7},
      {"", {}},
      {" ", {}},
      {"+", {}},
      {"-", {}},
      {"1 2", {}},
      {"12a", {}},
      {"0x10", {}},
      {"1.0", {}},
      {"--1", {}},
      {"+-1", {}},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", {}},
      {"https://x/avatar.png", {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    EXPECT_EQ(engine::TextConvert::ParseInt64(test.text), test.value);
  }
  EXPECT_EQ(engine::TextConvert::ParseInt32(" -2147483648"), INT32_MIN);
  // One past INT32_MAX is refused rather than wrapped round to a negative number.
  EXPECT_EQ(engine::TextConvert::ParseInt32("2147483648"), std::nullopt);
  EXPECT_EQ(engine::TextConvert::Bool(true), "True");
  EXPECT_EQ(engine::TextConvert::Bool(false), "False");
}

TEST(WallClock, PinsAndSplitsIntoLocalTime) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // Kept for the last check: once the pin is lifted, the clock must read no earlier than this.
  auto now = engine::WallClock::UtcMilliseconds();
  EXPECT_GT(now, 1'600'000'000'000);          // after 2020
  engine::WallClock::Pin(1'767'139'261'123);  // 2025-12-31 00:01:01.123 UTC, a Wednesday
  EXPECT_EQ(engine::WallClock::UtcMilliseconds(), 1'767'139'261'123);
  // TZ is UTC at this point, so the local fields equal the UTC fields of the pinned moment,
  // whatever zone the machine is set to.
  auto local = engine::WallClock::Local();
  EXPECT_EQ(local.year, 2025);
  EXPECT_EQ(local.month, 12);
  EXPECT_EQ(local.day, 31);
  EXPECT_EQ(local.hour, 0);
  EXPECT_EQ(local.minute, 1);
  EXPECT_EQ(local.second, 1);
  EXPECT_EQ(local.millisecond, 123);
  EXPECT_EQ(local.weekday, 3);
  ::setenv("TZ", "ICT-7", 1);  // a POSIX zone seven hours east, needing no zone files
  ::tzset();
  EXPECT_EQ(engine::WallClock::Local().hour, 7);
  // POSIX writes the sign the other way round, so "ICT-7" lies east of UTC and the offset is
  // +25200 seconds. The pinned 00:01 therefore reads as 07:01.
  EXPECT_EQ(engine::WallClock::Local().utc_offset_seconds, 7 * 3600);
  // One millisecond before 1970 is 23:59:59.999 of the day before. The split has to round down,
  // because plain integer division would leave a millisecond of -1.
  EXPECT_EQ(engine::WallClock::Local(-1).millisecond, 999);  // before 1970
  // The pin and TZ belong to the whole process, so both are put back before other tests run.
  engine::WallClock::Pin(std::nullopt);
  EXPECT_GE(engine::WallClock::UtcMilliseconds(), now);
  ::unsetenv("TZ");
  ::tzset();
}

}  // namespace
