// The game takes its deployment values from the one settings file of its
// assets, and --server replaces the master server.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_setup.h"
#include "engine/services/device.h"
#include "engine/ui/game_host.h"
#include "framework/config/deployment_settings.h"
#include "headless_options.h"

namespace {

TEST(Deployment, TheVersionIsTheFilesAndTheServerOptionReplacesTheMaster) {
  engine::HostOptions options = testing_support::HeadlessOptions();
  engine::GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Open(&error)) << error;
  app::SetUpGame();
  auto& settings = framework::DeploymentSettings::Game();
  EXPECT_FALSE(settings.Version().empty());
  EXPECT_EQ(engine::Device::ApplicationVersion(), settings.Version());
  // The values the server side must share come from the file too.
  EXPECT_EQ(settings.AddressListKey().size(), 28u);
  EXPECT_EQ(settings.AddressSigningExponent(), "0x10001L");
  EXPECT_EQ(settings.ResumePassword(), "907381");

  framework::DeploymentSettings before = settings;
  EXPECT_FALSE(app::UseServer("no port"));
  EXPECT_EQ(settings.MasterHost(), before.MasterHost());
  EXPECT_EQ(settings.MasterPort(), before.MasterPort());
  EXPECT_TRUE(app::UseServer("127.0.0.1:6100"));
  EXPECT_EQ(settings.MasterHost(), "127.0.0.1");
  EXPECT_EQ(settings.MasterPort(), 6100);
  settings = before;
}

}  // namespace
