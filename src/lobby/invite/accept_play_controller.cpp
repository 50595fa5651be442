#include "lobby/invite/accept_play_controller.h"

#include "framework/core/typed_request.h"
#include "protocol/mah/mah_messages.h"

namespace lobby {

void AcceptPlayController::AnswerFriend(std::int64_t userID) {
  // The answer travels in UserId alone; AcceptState stays 0, as servers
  // that speak to this popup expect.
  GameProtocol::MAH::MAH8_AcceptInvite_Request request;
  request.UserId = userID;
  framework::SendRequest<GameProtocol::MAH::MAH8_AcceptInvite_Response>(
      *this, request, {.server_text = framework::ServerText::Never});
}

}  // namespace lobby
