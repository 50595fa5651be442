// Push start-up over an injected back end.
#include "framework/platform/one_signal_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/game_fixture.h"
#include "framework/platform/unregistered_push_service.h"
#include "support/expect_log.h"

namespace {

using namespace framework;

// Keeps the handlers so that the test can deliver notifications.
class InjectedPush : public UnregisteredPushService {
 public:
  void SetRequiresUserPrivacyConsent(bool required) override { consent = required; }
  void Init(const std::string& appId, std::function<void(const PushNotification&)> on_received,
            std::function<void(const PushOpened&)> on_opened) override {
    ++starts;
    app = appId;
    // The handlers are kept and not called, so a notification arrives exactly when a test invokes
    // them. They are empty until Init has run, and calling one earlier would throw.
    received = std::move(on_received);
    opened = std::move(on_opened);
  }
  void AddSubscriptionObserver(std::function<void(const PushSubscriptionChange&)> observer) override {
    subscription = std::move(observer);
  }
  int starts = 0;
  // Optional, so that a consent setting of false can be told from one that was never made.
  std::optional<bool> consent;
  std::string app;
  std::function<void(const PushNotification&)> received;
  std::function<void(const PushOpened&)> opened;
  std::function<void(const PushSubscriptionChange&)> subscription;
};

class OneSignalManagerTest : public testing_support::GameFixture {
 protected:
  OneSignalManagerTest() {
    auto owned = std::make_unique<InjectedPush>();
    push_ = owned.get();
    PushService::SetCurrent(std::move(owned));
  }
  ~OneSignalManagerTest() override { PushService::SetCurrent(nullptr); }

  // The node is switched off before the component is added, which holds back its start-up until
  // APP_ID is set; switching the node on then lets it begin. For a second copy the returned
  // reference is to a component that has already given itself up, so use it for IsLive and nothing
  // more.
  OneSignalManager& Make() {
    engine::Node& node = AddNode("Push");
    node.SetActive(false);
    auto& manager = node.AddComponent<OneSignalManager>();
    manager.APP_ID = "quill-crest-app";
    node.SetActive(true);
    return manager;
  }
  static bool Logged(const std::string& line) {
    const auto& lines = testing_support::LoggedLines();
    return std::find(lines.begin(), lines.end(), "OneSignalManager - " + line) != lines.end();
  }

  InjectedPush* push_;
};

TEST_F(OneSignalManagerTest, StartsOnceEvenWhenCopiesComeAndGo) {
  OneSignalManager& first = Make();
  // Init is looked for after a frame, not straight after activation.
  Step();
  EXPECT_EQ(push_->starts, 1);
  EXPECT_EQ(push_->app, "quill-crest-app");
  EXPECT_EQ(push_->consent, false);
  EXPECT_EQ(OneSignalManager::extraMessage, std::nullopt);

  for (int i = 0; i < 2; ++i) {
    OneSignalManager& copy = Make();
    // Read before the next Step, while the destroyed copy can still be asked.
    EXPECT_FALSE(copy.IsLive());  // destroyed itself at once
    Step();
  }
  EXPECT_EQ(OneSignalManager::Instance(), &first);
  EXPECT_EQ(push_->starts, 1);
}

TEST_F(OneSignalManagerTest, KeepsALineOnTheLastNotificationAndLogsEveryChange) {
  Make();
  Step();
  // The last field is the additional data. Its absence is logged in words, while the kept line
  // carries only the text.
  push_->received({"Double gold tonight", "Notification", std::nullopt});
  EXPECT_EQ(OneSignalManager::extraMessage, "Notification received with text: Double gold tonight");
  EXPECT_TRUE(Logged("[HandleNotificationReceived] Additional Data == null"));

  push_->opened({{"New season", "Notification", R"({"screen":"season"})"}, std::nullopt});
  EXPECT_EQ(OneSignalManager::extraMessage, "Notification opened with text: New season");
  EXPECT_TRUE(
      Logged(R"([HandleNotificationOpened] message New season, additionalData: {"screen":"season"})"));
  // With a button id, the kept line names the button and the notification's text no longer appears
  // in it.
  push_->opened({{"New season", "Notification", std::nullopt}, "claim"});
  EXPECT_EQ(OneSignalManager::extraMessage, "Pressed ButtonId: claim");

  push_->subscription({"to: subscribed", "user-1", true});
  // The flag is logged as "True" with a capital letter, so a plain C++ bool print would not match.
  EXPECT_TRUE(Logged("SUBSCRIPTION stateChanges.to.subscribed: True"));
}

}  // namespace
