/*
 * Shows the main lobby when this screen is activated and hides it when deactivated, each time
 * after the base class's own step.
 */
#include "lobby/lobby_panel/main_lobby_screen.h"

#include "lobby/lobby_panel/lobby_view.h"

namespace lobby {

void MainLobbyScreen::OnActivated(const framework::ScreenArguments& data) {
  BaseScreen::OnActivated(data);
  if (auto* lobby = LobbyView::Instance()) lobby->ShowMainLobby(true);
}

void MainLobbyScreen::OnDeactivated() {
  BaseScreen::OnDeactivated();
  if (auto* lobby = LobbyView::Instance()) lobby->ShowMainLobby(false);
}

}  // namespace lobby
