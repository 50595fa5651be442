#include "app/network_wiring.h"

#include <string>

#include "engine/services/log.h"
#include "framework/core/network_link.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/load_asset_bundle.h"
#include "network/client/network_hooks.h"
#include "network/client/tarvic_client.h"
#include "network/room/network_client_link.h"

namespace app {

void WireNetwork() {
  // One link for the whole run; the framework only borrows it.
  static Network::NetworkClientLink link;
  framework::NetworkLink::SetCurrent(&link);
  // The client is made here, on the main thread, before any other thread can ask for it.
  Network::TarvicClient::Instance();

  auto& hooks = Network::NetworkHooks::Current();
  hooks.show_loading = [](bool show) {
    if (auto* dialogs = framework::DialogExViewScript::Instance()) dialogs->ShowLoading(show);
  };
  hooks.show_notification = [](const std::string& message) {
    if (auto* dialogs = framework::DialogExViewScript::Instance()) dialogs->ShowNotification(message);
  };
  hooks.open_scene_loader = [](const std::string& name) {
    if (auto* loader = framework::LoadAssetBundle::instance())
      loader->OpenSceneLoader("", name, false);
    else
      engine::Log::Warning("Network", "no scene loader to open {}", name);
  };
}

}  // namespace app
