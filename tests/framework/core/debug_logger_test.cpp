/*
 * Checks which log calls write a line, how the line looks and what goes into the kept copy.
 * Ordinary and custom lines depend on the DEBUG flag, asset bundle lines on DEBUG_AB. Tagged
 * messages and exceptions are also added to a text that GetLog returns and ClearLog empties, while
 * custom and bundle lines are only written. The last test covers the text tables.
 */
#include "framework/core/debug_logger.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "framework/core/language.h"
#include "framework/core/text_langlocallize.h"
#include "support/expect_log.h"

namespace {

using framework::DebugLogger;

class DebugLoggerTest : public ::testing::Test {
 protected:
  // Flags and kept text are static, so a test that turns them on must not hand them to the next.
  void TearDown() override {
    DebugLogger::DEBUG = false;
    DebugLogger::DEBUG_AB = false;
    DebugLogger::ClearLog();
  }
  // Lines from earlier tests may still be there, so tests compare counts before and after instead
  // of expecting none.
  static size_t LinesNow() { return testing_support::LoggedLines().size(); }
};

TEST_F(DebugLoggerTest, SilentUnlessTheDebugFlagIsSet) {
  auto before = LinesNow();
  DebugLogger::Log("Tag", "message");
  DebugLogger::LogError("Tag", "message");
  DebugLogger::LogWarning("Tag", "message");
  DebugLogger::LogException(std::runtime_error("boom"));
  DebugLogger::LogDev("dev", DebugLogger::Color::red);
  DebugLogger::LogAssetBundle("bundle");
  EXPECT_EQ(LinesNow(), before);
  EXPECT_EQ(DebugLogger::GetLog(), "");
  // Even the report builder gives empty text while the flag is off.
  EXPECT_EQ(DebugLogger::GetString(std::runtime_error("boom")), "");
}

TEST_F(DebugLoggerTest, WritesTagDashMessageAndKeepsACopyByLevel) {
  DebugLogger::DEBUG = true;
  DebugLogger::Log("TarvicClient", "Connecting");
  DebugLogger::LogWarning("Home", std::string("slow"));
  // A null message is written as empty text, leaving just "Null - ".
  DebugLogger::Log("Null", static_cast<const char*>(nullptr));
  {
    testing_support::ExpectLoggedErrors errors(1, "Lost");
    DebugLogger::LogError("Lobby", "Lost");
  }
  const auto& lines = testing_support::LoggedLines();
  // Must stop the test here: with fewer than four lines the unsigned size() - 4 would wrap around
  // to a huge index.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 4], "TarvicClient - Connecting");
  EXPECT_EQ(lines[lines.size() - 3], "Home - slow");
  EXPECT_EQ(lines[lines.size() - 2], "Null - ");
  // In the copy an entry begins with two line breaks and its level, and entries follow in call
  // order.
  EXPECT_EQ(DebugLogger::GetLog(),
            "\r\n\r\nLog - TarvicClient - Connecting\r\n\r\nLogWarning - Home - slow\r\n\r\nLog - Null - "
            "\r\n\r\nLogError - Lobby - Lost");
  DebugLogger::ClearLog();
  EXPECT_EQ(DebugLogger::GetLog(), "");
}

TEST_F(DebugLoggerTest, AnExceptionReportNamesTimeTypeAndMessage) {
  DebugLogger::DEBUG = true;
  std::string report = DebugLogger::GetString(std::out_of_range("index 9"));
  // regex_match has to cover the whole report, so nothing may follow the stack trace heading. The
  // type appears as its readable C++ name.
  EXPECT_TRUE(
      std::regex_match(report, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d \*\*\*\r\n)"
                                          R"(TYPE: std::out_of_range\r\nMessage: index 9\r\nSTACK TRACE: )")))
      << report;
  {
    testing_support::ExpectLoggedErrors errors(1, "index 9");
    DebugLogger::LogException(std::out_of_range("index 9"));
  }
  EXPECT_NE(DebugLogger::GetLog().find("\r\n\r\nLogException - "), std::string::npos);
}

TEST_F(DebugLoggerTest, CustomLinesTakeTheirColourTagAndStayOutOfTheCopy) {
  struct Case {
    DebugLogger::Color color;
    const char* line;
  };
  // Green and yellow are wrapped in a colour tag, while gray and Default leave the text bare.
  const Case cases[] = {
      {DebugLogger::Color::green, "DebugLogger - <color=green>hi</color>"},
      {DebugLogger::Color::yellow, "DebugLogger - <color=yellow>hi</color>"},
      {DebugLogger::Color::gray, "DebugLogger - hi"},
      {DebugLogger::Color::Default, "DebugLogger - hi"},
  };
  DebugLogger::DEBUG = true;
  for (const auto& c : cases) {
    DebugLogger::LogDev("hi", c.color);
    EXPECT_EQ(testing_support::LoggedLines().back(), c.line);
  }
  auto before = LinesNow();
  // DEBUG is on at this point and still does not let a bundle line through.
  DebugLogger::LogAssetBundle("bundle");  // its own flag
  EXPECT_EQ(LinesNow(), before);
  DebugLogger::DEBUG_AB = true;
  DebugLogger::LogAssetBundle("bundle", DebugLogger::Color::cyan);
  EXPECT_EQ(testing_support::LoggedLines().back(), "DebugLogger - <color=cyan>bundle</color>");
  // Custom and bundle lines were written above, but none of them reached the copy.
  EXPECT_EQ(DebugLogger::GetLog(), "");
}

TEST(TextKeys, FixedNoticesAndTheUnitWordTable) {
  using Key = framework::TextLanglocallize::KEY_LANG;
  EXPECT_EQ(framework::TextLanglocallize::GetText(Key::NO_DATA), "Không có dữ liệu!");
  EXPECT_EQ(framework::TextLanglocallize::GetText(Key::THONG_BAO), "");
  // A word missing from the table comes back as its own key.
  EXPECT_EQ(framework::Language::GetKey("silver"), "silver");
  framework::Language::SetTable({{"silver", "bạc"}});
  EXPECT_EQ(framework::Language::GetKey("silver"), "bạc");
  EXPECT_EQ(framework::Language::GetKey("gold"), "gold");
  // The table is shared by the whole process; left filled, it would change the unit words that
  // later tests read.
  framework::Language::SetTable({});
}

}  // namespace
