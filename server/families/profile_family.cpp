// The player's public identity (ATH8): a nickname by the server's one rule,
// free the first time and for the handshake's ruby price afterwards, or a
// built-in avatar. The answer carries the profile and the balances as they
// are after the change.
#include <fmt/format.h>

#include "protocol/ath/ath_messages.h"
#include "server/account_columns.h"
#include "server/database.h"
#include "server/families/families.h"
#include "server/nickname_rule.h"
#include "server/player_text.h"
#include "server/router.h"

namespace server {
namespace {

using GameProtocol::ATH::ATH8_ChangeProfile_Request;
using GameProtocol::ATH::ATH8_ChangeProfile_Response;

constexpr std::int16_t kRefused = -1;
// Avatars are named by one digit, "0" to "9". The check in ChangeProfile accepts a single
// character, so a count above 10 would need another form of name there.
constexpr int kAvatars = 10;

// Renames `account`, paying for it unless it has no name yet; the refusal, if any.
std::optional<std::string> Rename(RequestContext& context, std::int64_t account,
                                  const std::string& nickname) {
  // The name is judged before price and balance, so a player with too little ruby still learns
  // first that the name itself is not allowed.
  if (auto refusal = NicknameRule::Refusal(context.database, context.session, nickname, account))
    return refusal;
  Database::Statement now(context.database, "SELECT nickname, ruby FROM accounts WHERE id = ?1");
  if (!now.Bind(1, account).Step()) return std::string("No such account.");
  // Keeping one's present name succeeds here, ahead of the price, and costs nothing. The
  // comparison is exact, so "Lan" to "lan" counts as a new name.
  if (now.Text(0) == nickname) return std::nullopt;
  const std::int64_t price = now.Text(0).empty() ? 0 : NicknameRule::kRenameRuby;
  // A balance equal to the price is enough. fmt::runtime is needed because PlayerText picks the
  // pattern by the player's language at run time, while fmt wants its patterns known at compile
  // time.
  if (now.Integer(1) < price)
    return fmt::format(
        fmt::runtime(PlayerText(context.session, "A new name costs {} rubies.", "Đổi tên cần {} ruby.")),
        price);
  // Name and price change in one statement, so neither can happen without the other. For a first
  // name the price is 0 and the balance stays as it was.
  Database::Statement rename(context.database,
                             "UPDATE accounts SET nickname = ?2, ruby = ruby - ?3 WHERE id = ?1");
  rename.Bind(1, account).Bind(2, nickname).Bind(3, price).Step();
  return std::nullopt;
}

void ChangeProfile(RequestContext& context) {
  ATH8_ChangeProfile_Request request(context.table);
  const std::int64_t account = *context.session.account_id;
  // The column is needed even when only the name changes, because the final query reads the avatar
  // as well.
  EnsureAccountColumn(context.database, "avatar", "TEXT NOT NULL DEFAULT '0'");
  // Trimmed before the tests below, so a name made of blanks can count as no name given.
  const std::string nickname = NicknameRule::Trimmed(request.NickName.value_or(""));
  const std::string avatar = request.Avatar.value_or("");
  if (nickname.empty() && avatar.empty())
    return context.Fail(kRefused, PlayerText(context.session, "Nothing to change.", "Không có gì để đổi."));
  if (!nickname.empty()) {
    // A refused name ends the request here, and an avatar sent along with it is left unchanged.
    if (auto refusal = Rename(context, account, nickname)) return context.Fail(kRefused, *refusal);
  }
  if (!avatar.empty()) {
    // "7" passes; "10" fails on its length and "a" on its range. An empty avatar does not get this
    // far, as it means no change was asked for.
    const bool built_in = avatar.size() == 1 && avatar[0] >= '0' && avatar[0] < '0' + kAvatars;
    if (!built_in)
      return context.Fail(kRefused,
                          PlayerText(context.session, "No such avatar.", "Không có ảnh đại diện này."));
    Database::Statement change(context.database, "UPDATE accounts SET avatar = ?2 WHERE id = ?1");
    change.Bind(1, account).Bind(2, avatar).Step();
  }
  // Read afresh after the updates, so the answer holds the ruby left after paying, and the stored
  // value of whichever field was not changed.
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
