// The online match view: the map of the stored MapID beside the match, the
// join once the shared pool is ready, and the road back to the lobby when
// the join cannot go out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/preferences.h"
#include "framework/core/broadcast_receiver.h"
#include "framework/core/data_dispatcher.h"
#include "framework/core/framework_hooks.h"
#include "match/match_fixture.h"
#include "match/online/main_game_view.h"
#include "match/world/general_pools.h"
#include "network/client/network_hooks.h"
#include "support/expect_log.h"

namespace {

using namespace Ravok::Controller;

class MapLoadTest : public testing_support::MatchFixture {
 protected:
  MapLoadTest() {
    Network::NetworkHooks::Current().open_scene_loader = [this](const std::string& name) {
      opened_.push_back(name);
    };
    framework::FrameworkHooks::Current().show_dialog = [this](const std::string& text,
                                                              std::function<void()> on_ok) {
      dialogs_.push_back(text);
      on_ok_ = std::move(on_ok);
    };
  }
  ~MapLoadTest() override {
    Network::NetworkHooks::Reset();
    framework::FrameworkHooks::Reset();
    framework::BroadcastReceiver::Instance().ClearMessengers();
    framework::DataDispatcher::Instance().Clear();
  }
  bool SceneLoaded(const std::string& name) const {
    for (const auto& scene : runtime_.Scenes())
      if (scene->Name() == name) return true;
    return false;
  }

  std::vector<std::string> opened_, dialogs_;
  std::function<void()> on_ok_;
};

TEST_F(MapLoadTest, LoadsTheStoredMapWaitsForThePoolAndGoesBackToTheLobbyWhenTheJoinCannotGo) {
  engine::Preferences::Player().SetInt("MapID", 2);
  engine::Preferences::Player().SetInt("GameId", 41);
  // A shared pool that is still filling: one template, so done two frames on.
  engine::Node& templates = AddNode("Templates");
  engine::Node& puff = templates.AddChild("Puff");
  puff.AddComponent<BaseObject>().ObjectName = EnumDefine::ObjectName::JUMP_EFFECT;
  templates.SetActive(false);
  engine::Node& pools = AddNode("GeneralPools");
  pools.SetActive(false);
  pools.AddComponent<GeneralPools>()._listObject = {{"", 1, &puff}};
  pools.SetActive(true);

  auto& view = AddNode("MainGameView").AddComponent<MainGameView>();
  EXPECT_EQ(MainGameView::Instance(), &view);
  Step();
  EXPECT_EQ(view.Map().scene, "Map2v2");
  EXPECT_FALSE(view.Map().death_match);
  Step();
  EXPECT_TRUE(SceneLoaded("Map2v2"));
  EXPECT_FALSE(view.JoinRequested());  // the pool is not done yet
  {
    // Not on the game server: the join cannot be sent.
    testing_support::ExpectLoggedErrors expected(1, "JoinRoom failed");
    for (int frame = 0; frame < 4 && !view.JoinRequested(); ++frame) Step();
  }
  ASSERT_TRUE(view.JoinRequested());
  ASSERT_EQ(dialogs_.size(), 1U);
  ASSERT_TRUE(on_ok_);
  on_ok_();
  EXPECT_EQ(opened_, (std::vector<std::string>{"Lobby"}));
  EXPECT_TRUE(framework::DataDispatcher::Instance().GetExtra<bool>("Lobby", "GoBackFromIngame", false));
}

}  // namespace
