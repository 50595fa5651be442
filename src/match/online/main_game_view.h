#pragma once
// The view of the online match scene ("GamePlay"), which the lobby loads
// once the connection is on the game server. When it starts it loads the
// map of the stored "MapID" next to itself and, once the map is in and the
// shared pool has made its copies (so that the first flag, item or shot
// finds one), has its controller join the room of the stored "GameId". It
// shows the loading overlay while the connection is lost and the retry
// popup when it is dead, and leads back to the lobby.
#include <memory>
#include <string_view>

#include "engine/scene/math.h"
#include "framework/core/instance_slot.h"
#include "framework/core/screen_view.h"
#include "match/rules/map_choice.h"

namespace Ravok::Controller {

class MainGameController;

class MainGameView : public framework::ScreenView {
 public:
  QC_COMPONENT(MainGameView)
  static constexpr std::string_view TAG = "MainGameView";

  // The live match view, or none.
  static MainGameView* Instance() { return Slot().Get(); }

  // The lobby, through the loading screen, told that a match is behind it.
  void GoToLobby();

  // The map this match is played on (set when the view starts).
  const match::MapChoice& Map() const { return map_; }
  bool MapLoaded() const { return map_loaded_; }
  bool JoinRequested() const { return join_requested_; }

  // A hero's change of HP as a floating number at `position` (world units):
  // negative for damage, positive for a heal.
  void ShowDamage(engine::Vec2 position, bool is_ally, float change);

  void OpenReconnecting() override;
  void HideReconnecting() override;
  void OnReconnected() override { HideReconnecting(); }
  // OK stops the network and leads home, where the retry starts again;
  // Cancel quits.
  void OpenRetryPopup() override;

 protected:
  void InitGameScriptInAwake() override;
  void InitGameScriptInStart() override;
  std::shared_ptr<framework::IController> CreateController() override;

 private:
  static framework::InstanceSlot<MainGameView>& Slot();
  engine::Routine LoadMap();

  std::shared_ptr<MainGameController> controller_;
  match::MapChoice map_;
  bool map_loaded_ = false;
  bool join_requested_ = false;
};

}  // namespace Ravok::Controller
