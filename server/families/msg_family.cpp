// The world chat: a line sent (MSG0) is kept and pushed (120) to every
// signed-in lobby, its sender's included, as typed; the history (MSG1) is
// the latest lines of a channel, oldest first. The pre-match room's chat
// (type 2) goes to the sender's room only and lives as long as the room.
#include <fmt/format.h>

#include "engine/services/utf8.h"
#include "protocol/msg/msg_messages.h"
#include "server/account_columns.h"
#include "server/database.h"
#include "server/families/families.h"
#include "server/matchmaking.h"
#include "server/room_registry.h"
#include "server/router.h"
#include "server/server.h"

namespace server {
namespace {

using GameProtocol::MSG::ChatDetail;
using GameProtocol::MSG::MSG0_Push;
using GameProtocol::MSG::MSG0_Request;
using GameProtocol::MSG::MSG1_Request;
using GameProtocol::MSG::MSG1_Response;

constexpr std::int16_t kRefused = -1;
constexpr std::size_t kLongestLine = 120;  // characters
// Bound as the LIMIT of the history query, so it counts lines per channel, not over the whole
// table.
constexpr int kHistory = 20;
constexpr std::uint8_t kWorld = 0, kRoom = 2, kSupport = 3;

// Run by both Send and History before they touch chat_lines, so whichever comes first on a new
// database creates it; later runs change nothing. The id is left for the database to number, and
// History relies on it for the order of the lines.
void EnsureTable(Database& database) {
  database.Execute(
      "CREATE TABLE IF NOT EXISTS chat_lines (id INTEGER PRIMARY KEY, type INTEGER NOT NULL, "
      "account_id INTEGER NOT NULL, nickname TEXT NOT NULL, avatar TEXT NOT NULL, message TEXT NOT NULL)");
  // Send selects this column from accounts, so it has to exist before that query is prepared.
  EnsureAccountColumn(database, "avatar", "TEXT NOT NULL DEFAULT '0'");
}

// Hands the line to the matchmaker, which finds the room from the account. Only a refusal is
// answered from here.
void SendToRoom(RequestContext& context, const std::string& message) {
  if (auto refusal = context.server.Matching().Say(*context.session.account_id, message))
    context.Fail(kRefused, *refusal);
}

// Builds the same answer as History, but from the lines the matchmaker holds for the account's
// room and not from chat_lines. The avatar is filled with the default "0" and the time is left
// empty.
void RoomHistory(RequestContext& context) {
  std::vector<ChatDetail> chats;
  for (const auto& line : context.server.Matching().ChatOf(*context.session.account_id)) {
    ChatDetail chat;
    chat.UserId = line.account;
    chat.Nickname = line.nickname;
    chat.Message = line.message;
    chat.Avatar = std::string("0");
    chat.TimeChat = std::string();
    chats.push_back(std::move(chat));
  }
  MSG1_Response response;
  response.Type = kRoom;
  response.Chats = std::move(chats);
  context.Reply(response);
}

void Send(RequestContext& context) {
  MSG0_Request request(context.table);
  // Room lines branch off before the checks below, which apply to the other channels; Say gets the
  // text as typed and returns its own refusal.
  if (request.Type == kRoom) return SendToRoom(context, request.Message.value_or(""));
  std::string message = request.Message.value_or("");
  // Finds nothing both in an empty message and in one of blanks alone. The text is only tested,
  // not trimmed, so leading spaces are kept.
  if (message.find_first_not_of(" \t\r\n") == std::string::npos)
    return context.Fail(kRefused, "Type a message first.");
  // Validity is tested first, so the length is taken of well-formed text only. The limit is in
  // characters, not bytes: 120 letters "ạ" take 360 bytes in UTF-8 and still pass.
  if (!engine::Utf8::IsValid(message) || engine::Utf8::Length(message) > kLongestLine)
    return context.Fail(kRefused, fmt::format("A message has at most {} characters.", kLongestLine));
  // On the game server a line goes to the players of the sender's match.
  if (context.session.role == Role::Game) return context.server.Rooms().Chat(context.session, message);
  // Placed after the game server's branch, so a line sent during a match is not refused for its
  // channel type.
  if (request.Type != kWorld && request.Type != kSupport)
    return context.Fail(kRefused, "No such chat channel.");
  EnsureTable(context.database);
  const std::int64_t account = *context.session.account_id;
  // Name and avatar come from the account, not from the request. They are copied into the kept
  // row, so old lines keep the name they were sent under after a rename.
  Database::Statement who(context.database, "SELECT nickname, avatar FROM accounts WHERE id = ?1");
  if (!who.Bind(1, account).Step()) return context.Fail(kRefused, "No such account.");
  const std::string nickname = who.Text(0), avatar = who.Text(1);
  // An empty nickname marks an account that has not picked one yet; the profile change treats it
  // the same way and makes the first name free.
  if (nickname.empty()) return context.Fail(kRefused, "Choose a name before you chat.");
  Database::Statement keep(
      context.database,
      "INSERT INTO chat_lines (type, account_id, nickname, avatar, message) VALUES (?1, ?2, ?3, ?4, ?5)");
  // Kept before it is pushed, so a lobby that asks for the history on seeing the push finds the
  // line there.
  keep.Bind(1, request.Type).Bind(2, account).Bind(3, nickname).Bind(4, avatar).Bind(5, message).Step();
  MSG0_Push push;
  push.Message = message;
  push.Type = request.Type;
  push.Nickname = nickname;
  push.UserId = account;
  push.Avatar = avatar;
  for (Session* session : context.server.SignedInSessions(Role::Master)) context.server.Push(*session, push);
}

void History(RequestContext& context) {
  MSG1_Request request(context.table);
  if (request.Type == kRoom) return RoomHistory(context);
  EnsureTable(context.database);
  // The inner query takes the newest lines, the outer one turns them round to oldest first. With
  // ids 1 to 25 in a channel, the inner yields 25 down to 6 and the outer 6 up to 25. Sorting
  // upwards with the limit directly would return 1 to 20, the oldest.
  Database::Statement latest(
      context.database,
      "SELECT account_id, nickname, avatar, message FROM "
      "(SELECT * FROM chat_lines WHERE type = ?1 ORDER BY id DESC LIMIT ?2) ORDER BY id");
  latest.Bind(1, request.Type).Bind(2, kHistory);
  std::vector<ChatDetail> chats;
  while (latest.Step()) {
    ChatDetail line;
    line.UserId = latest.Integer(0);
    line.Nickname = latest.Text(1);
    line.Avatar = latest.Text(2);
    line.Message = latest.Text(3);
    // The table keeps no time for a line, so the field goes out empty.
    line.TimeChat = std::string();
    chats.push_back(std::move(line));
  }
  MSG1_Response response;
  response.Type = request.Type;
  response.Chats = std::move(chats);
  context.Reply(response);
}

}  // namespace

// The family in room_chat_family.cpp adds handlers for the same two codes, so registering both on
// one router gives each code two handlers.
void RegisterMsgFamily(Router& router) {
  router.Add(MSG0_Request::kCodeRun, Router::Access::SignedIn, Send);
  router.Add(MSG1_Request::kCodeRun, Router::Access::SignedIn, History);
}

}  // namespace server
