// The daily online-time gift: the server keeps the timer. The first state
// request of a day starts it; once it has run (LeaveTime 0) the gift can be
// claimed (LOB101), once a day, and afterwards the state is -1 until the
// next day (UTC), also after a restart.
#include <algorithm>
#include <map>
#include <tuple>

#include "engine/services/wall_clock.h"
#include "protocol/lob/lob_messages.h"
#include "server/account_columns.h"
#include "server/database.h"
#include "server/families/families.h"
#include "server/router.h"
#include "server/server.h"

namespace server {
namespace {

using GameProtocol::LOB::LOB100_OnlineTime_Request;
using GameProtocol::LOB::LOB100_OnlineTime_Response;
using GameProtocol::LOB::LOB101_RevRwOnlineTime_Request;
using GameProtocol::LOB::LOB101_RevRwOnlineTime_Response;
using GameProtocol::LOB::Entiies::ItemReward;

constexpr std::int16_t kRefused = -1;
constexpr std::int64_t kMillisecondsADay = 86'400'000;
constexpr std::int32_t kTaken = -1;
// The gift: coins and rubies, with the item types of their icons.
constexpr std::int32_t kCoinItem = 20, kRubyItem = 21;
constexpr std::int64_t kGiftCoin = 500, kGiftRuby = 5;

// When each account of a server first asked on a day, on that server's clock.
using Look = std::tuple<const Server*, std::int64_t, std::int64_t>;
std::map<Look, std::chrono::milliseconds>& FirstLooks() {
  static std::map<Look, std::chrono::milliseconds> looks;
  return looks;
}

struct Timer {
  bool taken = false;
  std::int32_t seconds_left = 0;
};

// Today's timer of the account. The day is the calendar's (UTC) and whether
// the gift was taken is kept with the account; the wait runs on the server's
// clock from the day's first look since the server started.
Timer Today(RequestContext& context, std::chrono::seconds wait) {
  Database& database = context.database;
  const std::int64_t account = *context.session.account_id;
  database.Execute(
      "CREATE TABLE IF NOT EXISTS online_rewards (account_id INTEGER PRIMARY KEY REFERENCES accounts(id), "
      "day INTEGER NOT NULL, claimed INTEGER NOT NULL DEFAULT 0)");
  const std::int64_t day = engine::WallClock::UtcMilliseconds() / kMillisecondsADay;
  Database::Statement read(database, "SELECT day, claimed FROM online_rewards WHERE account_id = ?1");
  bool claimed = false;
  if (read.Bind(1, account).Step() && read.Integer(0) == day) {
    claimed = read.Integer(1) != 0;
  } else {
    Database::Statement start(
        database, "INSERT OR REPLACE INTO online_rewards (account_id, day, claimed) VALUES (?1, ?2, 0)");
    start.Bind(1, account).Bind(2, day).Step();
  }
  const std::chrono::milliseconds now = context.server.Clock().Now();
  auto [first_look, made] = FirstLooks().try_emplace(Look{&context.server, account, day}, now);
  const std::int64_t left_ms = (first_look->second + std::chrono::milliseconds(wait) - now).count();
  return Timer{claimed, static_cast<std::int32_t>(std::max<std::int64_t>(0, (left_ms + 999) / 1000))};
}

ItemReward Item(std::int32_t type, std::int64_t amount, const char* description) {
  ItemReward item;
  item.ItemType = type;
  item.ItemId = type;
  item.RewardNumber = static_cast<std::int32_t>(amount);
  item.Description = description;
  item.HighLight = std::string();
  return item;
}

void State(RequestContext& context, std::chrono::seconds wait) {
  const Timer timer = Today(context, wait);
  LOB100_OnlineTime_Response response;
  response.LeaveTime = timer.taken ? kTaken : timer.seconds_left;
  response.ItemRewards =
      std::vector<ItemReward>{Item(kCoinItem, kGiftCoin, "Coins"), Item(kRubyItem, kGiftRuby, "Rubies")};
  context.Reply(response);
}

void Claim(RequestContext& context, std::chrono::seconds wait) {
  const std::int64_t account = *context.session.account_id;
  const Timer timer = Today(context, wait);
  if (timer.taken) return context.Fail(kRefused, "You received a gift today.");
  if (timer.seconds_left > 0) return context.Fail(kRefused, "Your gift is not ready yet.");
  EnsureAccountColumn(context.database, "power", "INTEGER NOT NULL DEFAULT 20");
  Database::Statement take(context.database, "UPDATE online_rewards SET claimed = 1 WHERE account_id = ?1");
  take.Bind(1, account).Step();
  Database::Statement pay(context.database,
                          "UPDATE accounts SET coin = coin + ?2, ruby = ruby + ?3 WHERE id = ?1");
  pay.Bind(1, account).Bind(2, kGiftCoin).Bind(3, kGiftRuby).Step();
  Database::Statement balances(context.database, "SELECT coin, ruby, power FROM accounts WHERE id = ?1");
  if (!balances.Bind(1, account).Step()) return context.Fail(kRefused, "No such account.");
  LOB101_RevRwOnlineTime_Response response;
  response.ItemRewards =
      std::vector<ItemReward>{Item(kCoinItem, kGiftCoin, "Coins"), Item(kRubyItem, kGiftRuby, "Rubies")};
  response.CurrentCoin = balances.Integer(0);
  response.CurrentRubby = balances.Integer(1);
  response.CurrentPower = balances.Integer(2);
  response.LeaveTime = kTaken;
  context.Reply(response);
}

}  // namespace

void RegisterOnlineRewardFamily(Router& router, std::chrono::seconds wait) {
  router.Add(LOB100_OnlineTime_Request::kCodeRun, Router::Access::SignedIn,
             [wait](RequestContext& context) { State(context, wait); });
  router.Add(LOB101_RevRwOnlineTime_Request::kCodeRun, Router::Access::SignedIn,
             [wait](RequestContext& context) { Claim(context, wait); });
}

}  // namespace server
