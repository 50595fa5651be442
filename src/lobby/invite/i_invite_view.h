#pragma once
// What the invite-friends controller calls on its popup.
#include <string>
#include <vector>

#include "framework/core/i_view.h"

namespace GameProtocol::MAH {
struct InvitePlayer;
}

namespace lobby {

class IInviteView : public framework::IView {
 public:
  // Fills the list with the players one may invite, in the server's order.
  virtual void ShowInviteFriend(const std::vector<GameProtocol::MAH::InvitePlayer>& players) = 0;
  // A slide-in notice; nothing for an empty text.
  virtual void ShowNotifyMessage(const std::string& msg) = 0;
};

}  // namespace lobby
