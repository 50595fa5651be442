#include "lobby/register_lobby.h"

#include "engine/scene/component_registry.h"
#include "lobby/lobby_panel/character_lobby_show.h"
#include "lobby/lobby_panel/event_banner_lobby.h"
#include "lobby/lobby_panel/header_lobby_panel.h"
#include "lobby/lobby_panel/lobby_view.h"
#include "lobby/lobby_panel/main_lobby_screen.h"
#include "lobby/lobby_panel/scroll_message_text.h"
#include "lobby/lobby_panel/ui_lobby_view.h"
#include "lobby/matching/matching_panel_view.h"
#include "lobby/popups/popup_feature_manager.h"

namespace lobby {

void RegisterLobby(engine::LayoutLoader& /*loader*/, engine::ComponentRegistry& registry) {
  registry.Add<PopupFeatureManager>();
  registry.Add<LobbyView>();
  registry.Add<UILobbyView>();
  registry.Add<MainLobbyScreen>();
  registry.Add<ScrollMessageText>();
  registry.Add<CharacterLobbyShow>();
  registry.Add<EventBannerLobby>();
  registry.Add<HeaderLobbyPanel>();
  registry.Add<MatchingPanelView>();
}

}  // namespace lobby
