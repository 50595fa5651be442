/*
 * Covers the settings a client gathers about servers and deployment: drawing a random server,
 * feature bits, clearing fetched values, the active guid with its subscribers, and the deployment
 * file with its command override. The server list, the data config and the cached guid are static
 * and outlive a test, so the tests set what they depend on first. DeploymentSettings is an
 * ordinary object that starts from defaults, which a file or an override then replaces.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/scratch_folder.h"
#include "framework/config/deployment_settings.h"
#include "framework/config/runtime_cached_data.h"
#include "framework/config/server_config.h"
#include "framework/config/server_data_config.h"
#include "support/expect_log.h"

namespace {

using framework::DeploymentSettings;
using framework::ServerDataConfig;

TEST(ServerConfig, ARandomServerIsTakenOutOfTheList) {
  auto& list = framework::ServerConfig::ListServer;
  // The list is shared static state, so it is emptied first; a draw from an empty list gives no
  // value instead of failing.
  list.clear();
  EXPECT_FALSE(framework::ServerConfig::GetRandomServer().has_value());
  list.push_back({"One", "10.0.0.1", 5055, 3, 100});
  auto only = framework::ServerConfig::GetRandomServer();
  ASSERT_TRUE(only.has_value());
  EXPECT_EQ(only->Servername, "One");
  EXPECT_TRUE(list.empty());
  list = {{"A", "", 1, 0, 0}, {"B", "", 2, 0, 0}, {"C", "", 3, 0, 0}};
  // The generator decides the order but not the sum, 1 + 2 + 3. The loop ends only because a draw
  // removes its entry and the empty list then gives no value.
  std::mt19937 random(7);
  int32_t ports = 0;
  while (auto server = framework::ServerConfig::GetRandomServer(random)) ports += server->Port;
  EXPECT_EQ(ports, 6);  // each entry once
}

TEST(ServerDataConfig, FeatureSwitchesAreBitsOfOnOffFunction) {
  struct Case {
    int32_t switches;
    ServerDataConfig::EFuncion function;
    bool on;
  };
  // The enum value is a bit position. 64 is bit 6 alone, so DUNGEON is on, while 63 sets bits 0 to
  // 5 and leaves it off. -1 sets all 32 bits, yet position 40 lies outside them and must read as
  // off; shifting a 32-bit value that far would be undefined.
  const Case cases[] = {
      {64, ServerDataConfig::EFuncion::DUNGEON, true},
      {63, ServerDataConfig::EFuncion::DUNGEON, false},
      {1, ServerDataConfig::EFuncion::FACEBOOK, true},
      {-1, ServerDataConfig::EFuncion::PRECIOUS, true},
      {0, ServerDataConfig::EFuncion::SHOP, false},
      {-1, static_cast<ServerDataConfig::EFuncion>(40), false},
  };
  for (const auto& c : cases) {
    ServerDataConfig::OnOffFunction = c.switches;
    EXPECT_EQ(ServerDataConfig::CheckAvaiableFunction(c.function), c.on)
        << c.switches << " bit " << static_cast<int>(c.function);
  }
}

TEST(ServerDataConfig, ClearingKeepsTheThreeLaterFees) {
  // Each field first gets a value other than its cleared one, so a reset can be told from a field
  // that was never set.
  ServerDataConfig::LatestVersion = "2.0";
  ServerDataConfig::EventUrl = "https://example.org";
  ServerDataConfig::FeeGiveItem = 0.1f;
  ServerDataConfig::FeeSellWeapon = 0.2f;
  ServerDataConfig::FeeGiveCash = 0.3f;
  ServerDataConfig::FeeOtp = 0.4f;
  ServerDataConfig::MinLevelFriend = 9;
  ServerDataConfig::ClearConfigInfo();
  EXPECT_EQ(ServerDataConfig::LatestVersion, "");
  EXPECT_EQ(ServerDataConfig::EventUrl, "");
  EXPECT_EQ(ServerDataConfig::FeeGiveItem, 0);
  EXPECT_EQ(ServerDataConfig::MinLevelFriend, 0);
  EXPECT_FLOAT_EQ(ServerDataConfig::FeeSellWeapon, 0.2f);
  EXPECT_FLOAT_EQ(ServerDataConfig::FeeGiveCash, 0.3f);
  EXPECT_FLOAT_EQ(ServerDataConfig::FeeOtp, 0.4f);
}

TEST(RuntimeCachedData, ActiveGuidTellsItsSubscribersUntilTheyLeave) {
  std::vector<int16_t> seen;
  int ticket =
      framework::RuntimeCachedData::SubscribeActiveGuidChanged([&](int16_t value) { seen.push_back(value); });
  framework::RuntimeCachedData::SetActiveGuid(4);
  framework::RuntimeCachedData::UnsubscribeActiveGuidChanged(ticket);
  framework::RuntimeCachedData::SetActiveGuid(5);
  EXPECT_EQ(framework::RuntimeCachedData::ActiveGuid(), 5);
  // The 5 was stored but not delivered, because the ticket had been given back before it was set.
  EXPECT_EQ(seen, std::vector<int16_t>{4});

  // Subscriptions from several threads at once all arrive.
  std::atomic<int> calls{0};
  std::vector<std::thread> threads;
  std::vector<int> tickets(8);
  for (int i = 0; i < 8; ++i) {
    // i is captured by value since the loop goes on changing it. Each thread writes its own slot
    // of the presized vector, so the slots need no lock.
    threads.emplace_back([&, i] {
      tickets[i] = framework::RuntimeCachedData::SubscribeActiveGuidChanged([&](int16_t) { ++calls; });
    });
  }
  // Joining first makes sure that all eight subscriptions exist before the value changes.
  for (auto& thread : threads) thread.join();
  framework::RuntimeCachedData::SetActiveGuid(6);
  EXPECT_EQ(calls, 8);
  // The callbacks refer to the local counter, so they must be gone before it goes out of scope.
  for (int t : tickets) framework::RuntimeCachedData::UnsubscribeActiveGuidChanged(t);
}

TEST(DeploymentSettings, TheFileReplacesTheDefaultsItNames) {
  testing_support::ScratchFolder scratch;
  DeploymentSettings settings;
  EXPECT_EQ(settings.MasterHost(), "127.0.0.1");
  EXPECT_EQ(settings.MasterPort(), 5055);
  auto file = scratch.Write("deployment.json", R"({"master_host": "play.example.org", "master_port": 6000,
      "sign_in_client_id": "client-1"})");
  ASSERT_TRUE(settings.Read(file));
  EXPECT_EQ(settings.MasterHost(), "play.example.org");
  EXPECT_EQ(settings.MasterPort(), 6000);
  EXPECT_EQ(settings.SignInClientId(), "client-1");
  // The file has no version key, so the default stays.
  EXPECT_EQ(settings.Version(), "0.1.0");

  // In turn: text for a number, a port above 65535, a number for text, an array at the root and
  // JSON that is cut off. A refused file leaves the port of the last good one, 6000.
  const char* broken[] = {R"({"master_port": "many"})", R"({"master_port": 70000})", R"({"version": 3})",
                          R"(["x"])", "{"};
  for (const char* contents : broken) {
    testing_support::ExpectLoggedErrors errors(1, "deployment.json");
    EXPECT_FALSE(settings.Read(scratch.Write("deployment.json", contents))) << contents;
    EXPECT_EQ(settings.MasterPort(), 6000);
  }
}

TEST(DeploymentSettings, TheServerOptionOverridesHostAndPort) {
  struct Case {
    const char* given;
    bool accepted;
    const char* host;
    int32_t port;
  };
  // The last colon splits host from port, and an IPv6 host needs brackets, which are dropped:
  // "[::1]:6000" gives "::1". Without them "::1:6000" is refused. The host may not be empty, and
  // the port must be all digits from 1 to 65535.
  const Case cases[] = {
      {"10.1.2.3:7000", true, "10.1.2.3", 7000}, {"game.example.org:5055", true, "game.example.org", 5055},
      {"[::1]:6000", true, "::1", 6000},         {"10.1.2.3", false, "127.0.0.1", 5055},
      {":5055", false, "127.0.0.1", 5055},       {"host:0", false, "127.0.0.1", 5055},
      {"host:65536", false, "127.0.0.1", 5055},  {"host:12ab", false, "127.0.0.1", 5055},
      {"::1:6000", false, "127.0.0.1", 5055},    {"[]:6000", false, "127.0.0.1", 5055},
  };
  for (const auto& c : cases) {
    // A new object per case, so a refused text is compared with the defaults and not with an
    // earlier override.
    DeploymentSettings settings;
    EXPECT_EQ(settings.OverrideMaster(c.given), c.accepted) << c.given;
    EXPECT_EQ(settings.MasterHost(), c.host) << c.given;
    EXPECT_EQ(settings.MasterPort(), c.port) << c.given;
  }
}

}  // namespace
