/*
 * Hides the loading overlay, shows a one-button dialog and changes scene only once the player
 * confirms it. Both entry points share ShowLostConnection and differ in the routine they hand it:
 * one loads the home scene directly, the other opens the lobby through the scene loader.
 */
#include "network/client/connection_recovery.h"

#include <string>

#include "engine/services/log.h"
#include "framework/core/data_dispatcher.h"
#include "framework/core/framework_hooks.h"
#include "network/client/network_hooks.h"

namespace Network {
namespace {

constexpr std::string_view kTag = "TarvicClient";

void HideLoading() {
  if (auto& hook = NetworkHooks::Current().show_loading) {
    hook(false);
  } else {
    engine::Log::Warning(kTag, "no loading overlay to hide");
  }
}

void ShowLostConnection(std::function<void()> on_ok) {
  HideLoading();
  auto& dialog = framework::FrameworkHooks::Current().show_dialog;
  if (!dialog) {
    engine::Log::Warning(kTag, "no dialog service for the lost connection");
    // on_ok is dropped uncalled here, so without a dialog the scene stays as it is.
    return;
  }
  dialog(std::string(ConnectionRecovery::kLostConnectionText), std::move(on_ok));
}

}  // namespace

void ConnectionRecovery::LoadHomeByError() {
  ShowLostConnection([] {
    // The extra is stored before the load starts, so the home scene can find it however soon it
    // runs.
    framework::DataDispatcher::Instance().AppendExtras("Home").PutExtra("NoServerConnection", true);
    if (auto& load = framework::FrameworkHooks::Current().load_scene) {
      load("Home");
    } else {
      engine::Log::Warning(kTag, "no scene loader for the home scene");
    }
  });
}

void ConnectionRecovery::LoadLobbyByError() {
  ShowLostConnection([] {
    if (auto& open = NetworkHooks::Current().open_scene_loader) {
      open("Lobby");
    } else {
      engine::Log::Warning(kTag, "no scene loader for the lobby");
    }
    framework::DataDispatcher::Instance().SetExtras("Lobby").PutExtra("GoBackFromIngame", true);
  });
}

}  // namespace Network
