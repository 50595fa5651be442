/*
 * Sends the popup's two requests and passes the answers on to the view. The reply lambdas capture
 * nothing: they are handed the controller as self and reach the popup through its _view handle.
 */
#include "lobby/invite/invite_friend_controller.h"

#include <vector>

#include "framework/core/typed_request.h"
#include "protocol/mah/mah_messages.h"

namespace lobby {
namespace {

using GameProtocol::MAH::InvitePlayer;
using GameProtocol::MAH::MAH3_Invite_Request;
using GameProtocol::MAH::MAH3_Invite_Response;
using GameProtocol::MAH::MAH7_ListPlayer_Request;
using GameProtocol::MAH::MAH7_ListPlayer_Response;

}  // namespace

InviteFriendController::InviteFriendController(IInviteView* view) : BaseController(view), _view(view) {}

void InviteFriendController::Request_GetFriend() {
  framework::SendRequest<MAH7_ListPlayer_Response>(
      *this, MAH7_ListPlayer_Request(),
      {.on_success =
           [](InviteFriendController& self, const MAH7_ListPlayer_Response& answer,
              const MAH7_ListPlayer_Request&) {
             // An answer without a list is passed on as an empty one, so the view is still called
             // and can replace what it showed before.
             self._view->ShowInviteFriend(answer.InvitePlayers.value_or(std::vector<InvitePlayer>{}));
           },
       .server_text = framework::ServerText::Never,
       // A refresh pressed twice shows only the latest list.
       .latest_only = "list"});
}

void InviteFriendController::Request_InviteFriend(std::int64_t id) {
  MAH3_Invite_Request request;
  request.UserId = id;
  // A refusal (busy, offline, blocked) reaches the player only as its text.
  auto notify = [](InviteFriendController& self, const MAH3_Invite_Response& answer,
                   const MAH3_Invite_Request&) {
    // A missing text becomes an empty one, for which the view shows no notice.
    self._view->ShowNotifyMessage(answer.ErrorMsg.value_or(""));
  };
  // The same handler serves both outcomes, so a successful answer that carries a text shows it
  // too.
  framework::SendRequest<MAH3_Invite_Response>(
      *this, request,
      {.on_success = notify, .on_error = notify, .server_text = framework::ServerText::Never});
}

}  // namespace lobby
