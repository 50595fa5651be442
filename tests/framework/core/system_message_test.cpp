/*
 * Checks what a system message of each type shows and when its effect takes place. The fixture
 * replaces the dialog, ticker and scene hooks with recorders, so a call to ShowMessageSystem
 * leaves its traces in the fixture's lists. An effect such as a scene change or a new balance is
 * handed over as the dialog's OK callback and happens only when the test calls PressOk.
 */
#include <gtest/gtest.h>

#include "framework/config/user_info.h"
#include "framework/config_fixture.h"
#include "framework/core/utils.h"
#include "support/expect_log.h"

namespace {

using framework::Utils;

// A dialog service and ticker that record what they were asked to show; the
// OK of the last dialog is pressed by hand.
class SystemMessageTest : public testing_support::ConfigFixture {
 protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    auto& hooks = framework::FrameworkHooks::Current();
    hooks.show_dialog = [this](const std::string& message, std::function<void()> on_ok) {
      dialogs_.push_back(message);
      // Each dialog overwrites the callback of the one before, and a dialog without an effect
      // leaves it empty.
      on_ok_ = std::move(on_ok);
    };
    hooks.show_ticker_messages = [this](const std::vector<std::string>& messages) {
      ticker_ = messages;
      // True tells the caller that the ticker took the messages. False makes it log an error, as
      // the second test shows.
      return true;
    };
    hooks.load_scene = [this](const std::string& name) { scenes_.push_back(name); };
  }
  void PressOk() {
    // Calling an empty std::function would throw, so a dialog without an effect fails here with a
    // clear message.
    ASSERT_TRUE(on_ok_);
    on_ok_();
  }

  std::vector<std::string> dialogs_, ticker_, scenes_;
  std::function<void()> on_ok_;
};

TEST_F(SystemMessageTest, EachTypeShowsAndActsOnlyAfterOk) {
  Utils::ShowMessageSystem(0, {"first", "second"}, 0);
  EXPECT_EQ(ticker_, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(dialogs_.empty());

  Utils::ShowMessageSystem(1, {"notice"}, 0);
  EXPECT_EQ(dialogs_.back(), "notice");
  EXPECT_FALSE(on_ok_);

  Utils::ShowMessageSystem(2, {"signed out", "ignored"}, 0);
  // Only the first text is shown in a dialog, whereas the ticker gets the whole list.
  EXPECT_EQ(dialogs_.back(), "signed out");
  EXPECT_TRUE(scenes_.empty());
  PressOk();
  EXPECT_EQ(scenes_, std::vector<std::string>{"Home"});

  framework::ClientConfig::UserInfo::SetRUBY(5);
  Utils::ShowMessageSystem(3, {"refund"}, 900);
  EXPECT_EQ(framework::ClientConfig::UserInfo::RUBY(), 5);
  EXPECT_TRUE(events_.empty());
  PressOk();
  // The number is the new balance, not an amount to add: 5 becomes 900, not 905.
  EXPECT_EQ(framework::ClientConfig::UserInfo::RUBY(), 900);
  EXPECT_EQ(events_, std::vector<framework::UiEvent>{framework::UiEvent::ChangeProfileData});

  Utils::ShowMessageSystem(4, {"unknown type"}, 0);
  Utils::ShowMessageSystem(-1, {"unknown type"}, 0);
  // The three dialogs are those of types 1, 2 and 3, so the two unknown types opened none.
  EXPECT_EQ(dialogs_.size(), 3u);
}

TEST_F(SystemMessageTest, NoTextOrNoTickerShowsNothingAndSaysWhy) {
  {
    // One error for each of the three calls: two with no text and one whose ticker refuses.
    testing_support::ExpectLoggedErrors errors(3, "system message");
    Utils::ShowMessageSystem(1, {}, 0);
    Utils::ShowMessageSystem(3, {}, 10);
    framework::FrameworkHooks::Current().show_ticker_messages = [](const std::vector<std::string>&) {
      return false;  // no lobby: no ticker
    };
    Utils::ShowMessageSystem(0, {"lost"}, 0);
  }
  EXPECT_TRUE(dialogs_.empty());
  // Without a text there is no dialog and no OK, so the 10 sent with type 3 is never applied.
  EXPECT_EQ(framework::ClientConfig::UserInfo::RUBY(), 0);
}

}  // namespace
