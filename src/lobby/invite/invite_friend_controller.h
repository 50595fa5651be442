#pragma once
// The invite-friends popup's side of the server: the players one may invite
// into a two-player team (MAH7) and the invitation itself (MAH3). The server
// keeps the team; what follows an invitation arrives as pushes to the lobby.
#include <cstdint>

#include "framework/core/base_controller.h"
#include "framework/core/interface_handle.h"
#include "lobby/invite/i_invite_controller.h"
#include "lobby/invite/i_invite_view.h"

namespace lobby {

class InviteFriendController : public framework::BaseController, public IInviteController {
 public:
  explicit InviteFriendController(IInviteView* view);

  void Request_GetFriend() override;
  void Request_InviteFriend(std::int64_t id) override;

 private:
  framework::InterfaceHandle<IInviteView> _view;
};

}  // namespace lobby
