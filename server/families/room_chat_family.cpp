// The pre-match room's chat (type 2): a line sent (MSG0) goes to everyone in
// the sender's room as push 120, the sender included; the history (MSG1) is
// the room's latest lines, oldest first. Other channels are not served here.
#include "protocol/msg/msg_messages.h"
#include "server/families/families.h"
#include "server/matchmaking.h"
#include "server/router.h"
#include "server/server.h"

namespace server {
namespace {

using GameProtocol::MSG::ChatDetail;
using GameProtocol::MSG::MSG0_Request;
using GameProtocol::MSG::MSG0_Response;
using GameProtocol::MSG::MSG1_Request;
using GameProtocol::MSG::MSG1_Response;

constexpr std::int16_t kRefused = -1;
constexpr std::uint8_t kRoom = 2;

void Send(RequestContext& context) {
  MSG0_Request request(context.table);
  if (request.Type != kRoom) return context.Fail(kRefused, "No such chat channel.");
  if (auto refusal = context.server.Matching().Say(*context.session.account_id, request.Message.value_or("")))
    return context.Fail(kRefused, *refusal);
  context.Reply(MSG0_Response());
}

void History(RequestContext& context) {
  MSG1_Request request(context.table);
  std::vector<ChatDetail> chats;
  if (request.Type == kRoom) {
    for (const auto& line : context.server.Matching().ChatOf(*context.session.account_id)) {
      ChatDetail chat;
      chat.UserId = line.account;
      chat.Nickname = line.nickname;
      chat.Message = line.message;
      chat.Avatar = std::string("0");
      chat.TimeChat = std::string();
      chats.push_back(std::move(chat));
    }
  }
  MSG1_Response response;
  response.Type = request.Type;
  response.Chats = std::move(chats);
  context.Reply(response);
}

}  // namespace

void RegisterRoomChatFamily(Router& router) {
  router.Add(MSG0_Request::kCodeRun, Router::Access::SignedIn, Send);
  router.Add(MSG1_Request::kCodeRun, Router::Access::SignedIn, History);
}

}  // namespace server
