#pragma once
// The invite-friends popup: the players one may invite into a two-player
// team, each row with its invite button, a refresh button and a close button.
// Every opening asks the server for the list anew; the rows made so far are
// kept and reused, and those beyond the list are hidden. The popup registry
// makes it once from ui/popup_invite_friend.xml and afterwards only opens it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "framework/core/base_view.h"
#include "lobby/invite/i_invite_view.h"
#include "lobby/popups/lobby_popups.h"

namespace engine {
class Button;
class Node;
}  // namespace engine
namespace framework {
class RowList;
}

namespace lobby {

class InviteFriendController;
class InviteFriendItem;

class InviteFriendView : public framework::BaseView, public IInviteView, public IInviteFriendPopup {
 public:
  QC_COMPONENT(InviteFriendView)
  InviteFriendView();
  ~InviteFriendView() override;

  // Grows the popup in over 0.3 s and asks for the list.
  void ShowPopup() override;
  void Disable() override { ClosePopup(); }
  void RequestFriend();
  void InviteSomeOne(std::int64_t id);
  // Shrinks the popup away over 0.3 s; it stays alive for the registry.
  void ClosePopup();

  // IInviteView
  void ShowInviteFriend(const std::vector<GameProtocol::MAH::InvitePlayer>& players) override;
  void ShowNotifyMessage(const std::string& msg) override;

  // The rows on screen, in list order.
  std::vector<InviteFriendItem*> Rows() const;
  bool Shown() const { return shown_; }

  void Bind(engine::Binder& binder) override;

 protected:
  void InitGameScriptInAwake() override;
  void InitGameScriptInStart() override;
  std::shared_ptr<framework::IController> CreateController() override;

 private:
  engine::Handle<engine::Node> goBackground, tranPopup, _container, _prfFriend, txtEmpty;
  engine::Handle<engine::Button> _btnClose, _btnRefresh;
  std::unique_ptr<framework::RowList> _listFriend;
  bool shown_ = false;
  std::shared_ptr<InviteFriendController> _controller;
};

}  // namespace lobby
