#pragma once
// The create-room popup: a challenge room of one's own, with a name, a stake
// (blind) chosen from a list and a player count. A stake above the ruby
// balance offers the top-up instead; an empty name is refused on the spot;
// the server's refusal shows in the popup's error line. When the room is
// made the lobby's room panel opens. Whoever shows it passes the stakes and
// counts to offer; no lobby control does yet. Layout: ui/popup_create_room.xml.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "framework/core/base_view.h"
#include "lobby/invite/i_popup_create_room_view.h"
#include "lobby/popups/lobby_popups.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Label;
class Node;
}  // namespace engine

namespace lobby {

class PopupCreateRoomController;

class PopupCreateRoomScript : public framework::BaseView,
                              public IPopupCreateRoomView,
                              public ICreateRoomPopup {
 public:
  QC_COMPONENT(PopupCreateRoomScript)
  PopupCreateRoomScript();
  ~PopupCreateRoomScript() override;

  // The first popup to wake, until it is destroyed; or nullptr.
  static PopupCreateRoomScript* Instance();

  // Shows the popup with the stakes and player counts to offer, or hides it
  // (emptying its inputs and error line).
  void ShowPopup(bool isShow, const std::vector<std::int32_t>& blinds,
                 const std::vector<std::int32_t>& maxPlayers) override;
  void Disable() override { ShowPopup(false, cachedBlinds, cachedMaxPlayer); }
  void OnSubmit();
  void OpenTopUp();

  // IPopupCreateRoomView
  void ShowErrorDialog(const std::string& msg) override;
  void ShowNotifyMessage(const std::string& msg) override;
  void GoToNewRoom(std::int32_t gameId) override;

  void Bind(engine::Binder& binder) override;

 protected:
  void InitGameScriptInAwake() override;
  void InitGameScriptInStart() override;
  std::shared_ptr<framework::IController> CreateController() override;
  void DestroyGameScript() override;

 private:
  engine::Handle<engine::Node> goBackground, tranPopup;
  engine::Handle<engine::Label> txtError;
  engine::Handle<engine::InputField> inputNewName, inputMaxPlayer;
  engine::Handle<engine::Dropdown> ddBetting, ddMaxPlayer;
  engine::Handle<engine::Button> btnSubmit, btnClose;
  std::vector<std::int32_t> cachedBlinds, cachedMaxPlayer;
  std::shared_ptr<PopupCreateRoomController> _controller;
};

}  // namespace lobby
