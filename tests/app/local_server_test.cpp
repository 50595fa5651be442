// The driver's own server: the game finds it on its own ports, and its timers
// run on the script's simulated time, not on the machine's.
#include <gtest/gtest.h>

#include <chrono>

#include "app/game_setup.h"
#include "driver.h"
#include "engine/scene/runtime.h"
#include "engine/ui/game_host.h"
#include "framework/config/server_config.h"
#include "headless_options.h"
#include "local_server.h"
#include "network/client/network.h"
#include "network/client/tarvic_client.h"
#include "server/server.h"

namespace {

TEST(LocalServer, TheGameConnectsAndServerTimersFollowTheSimulatedClock) {
  engine::HostOptions options = testing_support::HeadlessOptions();
  drive::LocalServer local;
  engine::GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Open(&error)) << error;
  app::SetUpGame();
  // Where the splash screen would put the master server it connects to.
  framework::ServerConfig::HOST_DEFAULT = "127.0.0.1";
  framework::ServerConfig::PORT_DEFAULT = local.Get().MasterPort();
  host.GetRuntime().LoadSceneNow("Start");
  drive::Driver driver(host);
  driver.SetAfterFrame([&local] { local.Step(); });

  Network::TarvicClient::Reset();
  Network::Network::StartNetwork();
  ASSERT_TRUE(driver.Answer("wait 1").value("ok", false));
  EXPECT_EQ(Network::TarvicClient::Instance().State(), Network::ClientState::READY);

  // Only the simulated seconds count: the timer is quiet half a second
  // before its time and has fired half a second after, however long the
  // machine took to play those frames.
  bool fired = false;
  local.Get().Clock().After(std::chrono::seconds(10), [&fired] { fired = true; });
  driver.Answer("wait 9.5");
  EXPECT_FALSE(fired);
  driver.Answer("wait 1");
  EXPECT_TRUE(fired);
  EXPECT_EQ(Network::TarvicClient::Instance().State(), Network::ClientState::READY);

  Network::Network::StopNetwork();
  Network::TarvicClient::Reset();
  framework::ServerConfig::HOST_DEFAULT.clear();
  framework::ServerConfig::PORT_DEFAULT = 0;
}

}  // namespace
