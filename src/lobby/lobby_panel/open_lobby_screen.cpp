/*
 * Opens a lobby panel by id or a scene by name, and shows the coming-soon notice with a log line
 * when the target is not there.
 */
#include "lobby/lobby_panel/open_lobby_screen.h"

#include <stdexcept>

#include "engine/scene/layout_loader.h"
#include "engine/services/log.h"
#include "framework/ui/load_asset_bundle.h"
#include "framework/ui/ui_screen_manager.h"
#include "lobby/coming_soon.h"

namespace lobby {

void OpenLobbyScreen(framework::EScreenName screen, const framework::ScreenArguments& data) {
  auto* manager = framework::UIScreenManager::Instance();
  try {
    // A missing manager is thrown as the same exception that the catch below expects from
    // ShowScreen, so both cases end in one fallback.
    if (!manager) throw std::out_of_range("no screen manager");
    manager->ShowScreen(screen, data);
  } catch (const std::out_of_range&) {
    engine::Log::Info("Lobby", "no panel for {}", framework::EnumText(screen));
    ShowComingSoon();
  }
}

void OpenLobbyScene(const std::string& bundle, const std::string& scene) {
  // Checked before the loader starts; "Tutorial", for instance, needs the layout
  // scenes/Tutorial.xml.
  if (!engine::LayoutLoader::Global().HasLayout("scenes/" + scene + ".xml")) {
    engine::Log::Info("Lobby", "no scene {}", scene);
    return ShowComingSoon();
  }
  if (auto* loader = framework::LoadAssetBundle::instance()) loader->OpenSceneLoader(bundle, scene, true);
}

}  // namespace lobby
