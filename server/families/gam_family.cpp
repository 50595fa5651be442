// The match family's requests: leaving the match takes the player's actor
// out of its room at once, before the client disconnects; the end screen's
// add-friend button asks another player of the match to be friends.
#include "protocol/fri/fri_messages.h"
#include "protocol/gam/gam_messages.h"
#include "server/database.h"
#include "server/families/families.h"
#include "server/player_text.h"
#include "server/room_registry.h"
#include "server/router.h"
#include "server/server.h"

namespace server {
namespace {

using GameProtocol::FRI::FRI0_AddFriend_Push;
using GameProtocol::FRI::FRI0_AddFriend_Request;
using GameProtocol::FRI::FRI0_AddFriend_Response;
using GameProtocol::GAM::GAM11_Request;
using GameProtocol::GAM::GAM11_Response;

constexpr std::int16_t kRefused = -1;

void LeaveMatch(RequestContext& context) {
  context.server.Rooms().Leave(context.session);
  context.Reply(GAM11_Response());
}

// A friend request, kept until the other player answers it. The client
// shows the reply's text whatever its code, so success carries one too.
void AddFriend(RequestContext& context) {
  FRI0_AddFriend_Request request(context.table);
  const std::int64_t me = *context.session.account_id;
  Database::Statement target(context.database, "SELECT nickname FROM accounts WHERE id = ?1");
  if (request.PlayerId <= 0 || !target.Bind(1, request.PlayerId).Step())
    return context.Fail(kRefused, PlayerText(context.session, "That player cannot be found.",
                                             "Không tìm thấy người chơi này."));
  if (request.PlayerId == me)
    return context.Fail(kRefused, PlayerText(context.session, "You cannot add yourself.",
                                             "Bạn không thể tự kết bạn với chính mình."));
  context.database.Execute(
      "CREATE TABLE IF NOT EXISTS friend_requests (account_id INTEGER NOT NULL REFERENCES accounts(id), "
      "player_id INTEGER NOT NULL REFERENCES accounts(id), PRIMARY KEY (account_id, player_id))");
  Database::Statement keep(context.database,
                           "INSERT OR IGNORE INTO friend_requests (account_id, player_id) VALUES (?1, ?2)");
  keep.Bind(1, me).Bind(2, request.PlayerId).Step();
  Database::Statement mine(context.database, "SELECT nickname FROM accounts WHERE id = ?1");
  FRI0_AddFriend_Push push;
  push.PlayerId = me;
  push.PlayerNickname = mine.Bind(1, me).Step() ? mine.Text(0) : std::string();
  for (Session* session : context.server.SessionsOf(request.PlayerId))
    if (session->role == Role::Master) context.server.Push(*session, push);
  wire::Table reply = FRI0_AddFriend_Response().ToDictionary();
  reply.Set(3, std::int16_t{0});
  const std::string name = target.Text(0);
  reply.Set(4, PlayerText(context.session, ("Friend request sent to " + name + ".").c_str(),
                          ("Đã gửi lời mời kết bạn tới " + name + ".").c_str()));
  context.reply = std::move(reply);
}

}  // namespace

void RegisterGamFamily(Router& router) {
  router.Add(GAM11_Request::kCodeRun, Router::Access::SignedIn, LeaveMatch);
  router.Add(FRI0_AddFriend_Request::kCodeRun, Router::Access::SignedIn, AddFriend);
}

}  // namespace server
