#include "match/online/main_game_view.h"

#include <algorithm>
#include <string>

#include "engine/scene/routine.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "framework/config/client_config.h"
#include "framework/core/data_dispatcher.h"
#include "framework/core/framework_hooks.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/load_asset_bundle.h"
#include "match/online/main_game_controller.h"
#include "match/world/general_pools.h"
#include "network/client/connection_recovery.h"
#include "network/client/network.h"

namespace Ravok::Controller {
namespace {

void Loading(bool shown) {
  if (auto* dialogs = framework::DialogExViewScript::Instance()) dialogs->ShowLoading(shown);
}

}  // namespace

framework::InstanceSlot<MainGameView>& MainGameView::Slot() {
  static framework::InstanceSlot<MainGameView> slot;
  return slot;
}

void MainGameView::InitGameScriptInAwake() {
  ScreenView::InitGameScriptInAwake();
  Slot().Claim(*this);
}

void MainGameView::ShowDamage(engine::Vec2 /*position*/, bool /*is_ally*/, float /*change*/) {}

std::shared_ptr<framework::IController> MainGameView::CreateController() {
  controller_ = std::make_shared<MainGameController>(*this);
  return controller_;
}

void MainGameView::InitGameScriptInStart() {
  if (auto* loader = framework::LoadAssetBundle::instance()) loader->CloseLoading();
  map_ = match::MapOfMode(engine::Preferences::Player().GetInt("MapID", 1));
  StartRoutine(LoadMap());
}

engine::Routine MainGameView::LoadMap() {
  if (auto* loader = framework::LoadAssetBundle::instance()) loader->OpenLoading();
  std::string scene(map_.scene);
  engine::Runtime::Current().LoadSceneAdditive(scene);
  auto loaded = [scene] {
    const auto& scenes = engine::Runtime::Current().Scenes();
    return std::any_of(scenes.begin(), scenes.end(), [&](const auto& each) { return each->Name() == scene; });
  };
  co_await engine::Until(loaded);
  map_loaded_ = true;
  // The first flag, item or shot of the room must find its pooled copy.
  auto pools_ready = [] {
    GeneralPools* pools = GeneralPools::Instance();
    return pools != nullptr && pools->SpawnPoolDone();
  };
  co_await engine::Until(pools_ready);
  join_requested_ = true;
  controller_->RequestJoinRoomFromView();
}

void MainGameView::GoToLobby() {
  if (auto* loader = framework::LoadAssetBundle::instance())
    loader->OpenSceneLoader("scene_lobbyscene", "Lobby", true);
  framework::DataDispatcher::Instance().SetExtras("Lobby").PutExtra("GoBackFromIngame", true);
}

void MainGameView::OpenReconnecting() { Loading(true); }

void MainGameView::HideReconnecting() { Loading(false); }

void MainGameView::OpenRetryPopup() {
  Loading(true);
  auto* dialogs = framework::DialogExViewScript::Instance();
  if (!dialogs) return;
  dialogs->ShowFullPopup(
      std::string(Network::ConnectionRecovery::kLostConnectionText),
      [] {
        // A client that is given up stays given up: home starts over.
        Network::Network::StopNetwork();
        framework::DataDispatcher::Instance().AppendExtras("Home").PutExtra("NoServerConnection", true);
        if (auto& load = framework::FrameworkHooks::Current().load_scene) load("Home");
      },
      [] { framework::ClientConfig::QuitApplication(true); }, "popup_tittle_thongbao", "OK", "Cancel", true,
      framework::DialogExViewScript::depth::prioritize);
}

}  // namespace Ravok::Controller
