/*
 * Fills the request and sends it with a listener that decodes the answer for the caller's
 * callback.
 */
#include "progression/popup/change_profile_request.h"

#include <utility>

#include "engine/scene/handle.h"
#include "framework/core/data_listener.h"
#include "network/client/network.h"
#include "protocol/ath/ath_messages.h"

namespace progression {

void SendChangeProfile(engine::Object& owner, const std::string& nickname, const std::string& avatar,
                       const std::string& password,
                       std::function<void(const GameProtocol::ATH::ATH8_ChangeProfile_Response&)> on_answer) {
  GameProtocol::ATH::ATH8_ChangeProfile_Request request;
  request.NickName = nickname;
  request.Avatar = avatar;
  request.Password = password;
  // The listener holds this handle instead of a reference, because the owner may be gone by the
  // time the answer comes.
  engine::Handle<engine::Object> alive(&owner);
  auto listener = framework::DataListener::FromCallback(
      [alive, on_answer = std::move(on_answer)](std::uint8_t, const wire::Table& data) {
        if (!alive) return;
        // The response is a temporary, so the callback must copy whatever it wants to keep.
        on_answer(GameProtocol::ATH::ATH8_ChangeProfile_Response(data));
      });
  Network::Network::SendOperation(request, listener, request.OpCode);
}

}  // namespace progression
