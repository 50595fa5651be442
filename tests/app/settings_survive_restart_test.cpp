// The lobby's settings played through the driver, then the game started again
// on the same player's folder: the choices are still there.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_setup.h"
#include "driver.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scratch_folder.h"
#include "engine/ui/game_host.h"
#include "engine/ui/toggle.h"

namespace {

// One start of the game on `profile` with the lobby's settings popup, playing
// `script`; answers whether the invitation switches are on when it ends.
std::pair<bool, bool> PlayOnce(const std::filesystem::path& profile, const std::vector<std::string>& script) {
  engine::HostOptions options;
  options.window = false;
  options.asset_root = QC_BUILT_ASSETS;
  options.profile = profile.string();
  engine::GameHost host(options);
  std::string error;
  EXPECT_TRUE(host.Open(&error)) << error;
  static bool set_up = false;
  if (!set_up) app::SetUpGame();
  set_up = true;
  drive::Driver::ShowLayout(host, QC_JOURNEYS "/layouts/setting_lobby.xml");
  drive::Driver driver(host);
  for (const auto& line : script) {
    auto answer = driver.Answer(line);
    EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
  }
  auto on = [&](const char* name) {
    for (auto* toggle : host.GetRuntime().FindAll<engine::Toggle>())
      if (toggle->GetNode().Name() == name) return toggle->IsOn();
    ADD_FAILURE() << "no " << name;
    return false;
  };
  return {on("tgLockInviteTeam"), on("tgLockInvitePlayer")};
}

TEST(SettingsSurviveARestart, TheInvitationSwitchesAreBackOnTheSameProfile) {
  testing_support::ScratchFolder profile;
  EXPECT_EQ(PlayOnce(profile.Path(), {"wait 0.4", "tap #tgLockInvitePlayer", "wait 0.1"}),
            std::make_pair(false, true));
  EXPECT_EQ(PlayOnce(profile.Path(), {"wait 0.4"}), std::make_pair(false, true));
  EXPECT_EQ(PlayOnce(profile.Path(), {"wait 0.4", "tap #tgLockInviteTeam", "wait 0.1"}),
            std::make_pair(true, true));
  EXPECT_EQ(PlayOnce(profile.Path(), {"wait 0.4"}), std::make_pair(true, true));
}

}  // namespace
