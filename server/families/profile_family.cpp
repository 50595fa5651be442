// The player's public identity (ATH8): a nickname, unique whatever its
// letter case, or a built-in avatar. The answer carries the profile and the
// balances as they are after the change.
#include <fmt/format.h>

#include "engine/services/utf8.h"
#include "protocol/ath/ath_messages.h"
#include "server/account_columns.h"
#include "server/database.h"
#include "server/families/families.h"
#include "server/router.h"

namespace server {
namespace {

using GameProtocol::ATH::ATH8_ChangeProfile_Request;
using GameProtocol::ATH::ATH8_ChangeProfile_Response;

constexpr std::int16_t kRefused = -1;
constexpr std::size_t kShortestNickname = 3, kLongestNickname = 16;  // characters
constexpr int kAvatars = 10;

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsPrintable(const std::string& text) {
  for (char32_t c : engine::Utf8::Decode(text))
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

void ChangeProfile(RequestContext& context) {
  ATH8_ChangeProfile_Request request(context.table);
  const std::int64_t account = *context.session.account_id;
  EnsureAccountColumn(context.database, "avatar", "TEXT NOT NULL DEFAULT '0'");
  const std::string nickname = Trimmed(request.NickName.value_or(""));
  const std::string avatar = request.Avatar.value_or("");
  if (nickname.empty() && avatar.empty()) return context.Fail(kRefused, "Nothing to change.");
  if (!nickname.empty()) {
    if (!engine::Utf8::IsValid(nickname) || !IsPrintable(nickname))
      return context.Fail(kRefused, "A name has letters, digits and signs only.");
    const std::size_t length = engine::Utf8::Length(nickname);
    if (length < kShortestNickname || length > kLongestNickname)
      return context.Fail(
          kRefused, fmt::format("A name has {} to {} characters.", kShortestNickname, kLongestNickname));
    Database::Statement taken(context.database,
                              "SELECT 1 FROM accounts WHERE nickname = ?1 COLLATE NOCASE AND id != ?2");
    if (taken.Bind(1, nickname).Bind(2, account).Step()) return context.Fail(kRefused, "That name is taken.");
    Database::Statement rename(context.database, "UPDATE accounts SET nickname = ?2 WHERE id = ?1");
    rename.Bind(1, account).Bind(2, nickname).Step();
  }
  if (!avatar.empty()) {
    const bool built_in = avatar.size() == 1 && avatar[0] >= '0' && avatar[0] < '0' + kAvatars;
    if (!built_in) return context.Fail(kRefused, "No such avatar.");
    Database::Statement change(context.database, "UPDATE accounts SET avatar = ?2 WHERE id = ?1");
    change.Bind(1, account).Bind(2, avatar).Step();
  }
  Database::Statement now(context.database,
                          "SELECT nickname, avatar, coin, ruby FROM accounts WHERE id = ?1");
  if (!now.Bind(1, account).Step()) return context.Fail(kRefused, "No such account.");
  ATH8_ChangeProfile_Response response;
  response.NickName = now.Text(0);
  response.Avatar = now.Text(1);
  response.Coin = static_cast<std::int32_t>(now.Integer(2));
  response.Ruby = static_cast<std::int32_t>(now.Integer(3));
  context.Reply(response);
}

}  // namespace

void RegisterProfileFamily(Router& router) {
  router.Add(ATH8_ChangeProfile_Request::kCodeRun, Router::Access::SignedIn, ChangeProfile);
}

}  // namespace server
