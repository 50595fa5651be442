/*
 * Turns a fixed catalogue of events into records for one account and pays out their rewards.
 * Detail is the centre: it sets each task's status from the balance and the claims counted so far,
 * and both Claimable and Claim go by that status. Claim then writes the balance and the count in
 * two statements and opens no transaction itself, so they stand or fall together only within one
 * that is already open.
 */
#include "server/event_book.h"

#include <algorithm>
#include <span>

#include "server/database.h"

namespace server {
namespace {

using GameProtocol::LOB::Entiies::Event;
using GameProtocol::LOB::Entiies::EventItem;
using GameProtocol::LOB::Entiies::EventTask;

// A task never claimed has no row. The three-part key is what Claim's upsert runs into on a
// repeat.
constexpr const char* kTables = R"(
CREATE TABLE IF NOT EXISTS event_claims (
  account_id INTEGER NOT NULL,
  event_id INTEGER NOT NULL,
  task_id INTEGER NOT NULL,
  times INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (account_id, event_id, task_id)
);
)";

constexpr std::int32_t kCoinItem = 20, kRubyItem = 21;

// Login and Days are compared with the days signed in, Coin with the balance; only Coin costs
// anything on a claim.
enum class Need : std::uint8_t { Login, Days, Coin };

struct TaskEntry {
  // Unique only within its event, as both lists start at 1. Stored claims refer to it, so
  // renumbering would hand them to another task.
  std::int32_t id;
  Need need;
  std::int32_t amount;  // days, or coins paid
  std::int32_t gives_coin, gives_ruby;
  std::int32_t max_times;
};

struct EventEntry {
  std::int32_t id;
  std::uint8_t type;  // how the client lays out its tasks
  const char* title;
  const char* content;
  const char* start;
  const char* end;
  std::span<const TaskEntry> tasks;
};

constexpr TaskEntry kLoginTasks[] = {
    {1, Need::Login, 1, 300, 0, 1},
    {2, Need::Days, 3, 0, 30, 1},
    {3, Need::Days, 7, 1000, 100, 1},
};
// Each claim turns 500 coins into 10 rubies; all five together cost 2500 coins for 50 rubies.
constexpr TaskEntry kTradeTasks[] = {
    {1, Need::Coin, 500, 0, 10, 5},
};

// Type 8 login, 7 item exchange, 4 an announcement.
constexpr EventEntry kEvents[] = {
    {1, 8, "Crest welcome week",
     "Sign in during the welcome week and collect a reward for each milestone. The first one is waiting for "
     "you.",
     "2026-12-20 00:00", "2027-01-31 23:59", kLoginTasks},
    {2, 7, "Coin for rubies", "Trade 500 coins for 10 rubies, up to five times while the event runs.",
     "2026-12-20 00:00", "2027-01-31 23:59", kTradeTasks},
    {3,
     4,
     "Season one",
     "The first season of ranked play is open. Climb the tiers before it ends to earn a border for your "
     "rewards.",
     "2026-12-01 00:00",
     "2027-02-28 23:59",
     {}},
};

// Serves requirements and rewards alike; the id is repeated as the type.
EventItem Item(std::int32_t item_id, std::int32_t number) {
  EventItem item;
  item.Item.ItemId = item_id;
  item.Item.RewardNumber = number;
  item.Item.ItemType = item_id;
  return item;
}

// The pointer leads into the constant catalogue and stays valid for the whole run; null means an
// unknown id.
const EventEntry* Find(std::int32_t event_id) {
  for (const EventEntry& event : kEvents)
    if (event.id == event_id) return &event;
  return nullptr;
}

// Leaves the task list empty: List sends it so, Detail fills it.
Event Heading(const EventEntry& entry) {
  Event event;
  event.Id = entry.id;
  event.Type = entry.type;
  event.Title = entry.title;
  event.Content = entry.content;
  event.Start = entry.start;
  event.End = entry.end;
  return event;
}

}  // namespace

EventBook::EventBook(Database& database, std::int64_t account_id)
    : database_(database), account_(account_id) {
  // Made here because the queries below would not prepare without the table.
  database_.Execute(kTables);
}

EventBook::Balances EventBook::Balance() {
  Database::Statement row(database_, "SELECT coin, ruby FROM accounts WHERE id = ?1");
  // An account without a row counts as having nothing, which leaves exchanges unmet.
  if (!row.Bind(1, account_).Step()) return {};
  return {row.Integer(0), row.Integer(1)};
}

std::int32_t EventBook::TimesClaimed(std::int32_t event_id, std::int32_t task_id) {
  Database::Statement row(
      database_, "SELECT times FROM event_claims WHERE account_id = ?1 AND event_id = ?2 AND task_id = ?3");
  if (!row.Bind(1, account_).Bind(2, std::int64_t{event_id}).Bind(3, std::int64_t{task_id}).Step()) return 0;
  return static_cast<std::int32_t>(row.Integer(0));
}

std::vector<Event> EventBook::List() {
  std::vector<Event> events;
  for (const EventEntry& entry : kEvents) events.push_back(Heading(entry));
  return events;
}

std::optional<Event> EventBook::Detail(std::int32_t event_id) {
  const EventEntry* entry = Find(event_id);
  if (!entry) return std::nullopt;
  Event event = Heading(*entry);
  // Read once, so that all tasks of the event are judged against the same balance.
  const Balances balance = Balance();
  // Signed in today counts as one day: the server keeps no log of the days.
  constexpr std::int32_t kDaysSignedIn = 1;
  for (const TaskEntry& entry_task : entry->tasks) {
    EventTask& task = event.EventTasks.emplace_back();
    task.TaskId = entry_task.id;
    task.MaxTimes = entry_task.max_times;
    task.YourTimes = TimesClaimed(event_id, entry_task.id);
    // A login task's requirement is its number of days; an exchange's the coins it takes.
    task.ItemReqs.push_back(Item(entry_task.need == Need::Coin ? kCoinItem : 0, entry_task.amount));
    if (entry_task.gives_coin > 0) task.ItemTargets.push_back(Item(kCoinItem, entry_task.gives_coin));
    if (entry_task.gives_ruby > 0) task.ItemTargets.push_back(Item(kRubyItem, entry_task.gives_ruby));
    bool met = false;
    switch (entry_task.need) {
      case Need::Login:
      // With one day signed in, the task asking for 1 is met and those asking for 3 and 7 are not.
      case Need::Days: met = kDaysSignedIn >= entry_task.amount; break;
      case Need::Coin: met = balance.coin >= entry_task.amount; break;
    }
    // Status is 2 for used up, 1 for claimable, 0 for not yet. The limit comes first: an account
    // with 1200 coins and four trades gets 1, and after the fifth gets 2 whatever it still holds.
    if (task.YourTimes >= task.MaxTimes)
      task.Status = 2;
    else
      task.Status = met ? 1 : 0;
  }
  return event;
}

// Counts tasks, not possible claims: 2500 coins make the exchange count once, though they would
// pay for five trades.
std::int16_t EventBook::Claimable() {
  std::int16_t count = 0;
  for (const EventEntry& entry : kEvents)
    if (auto event = Detail(entry.id))
      count +=
          static_cast<std::int16_t>(std::count_if(event->EventTasks.begin(), event->EventTasks.end(),
                                                  [](const EventTask& task) { return task.Status == 1; }));
  return count;
}

// Works the status out anew instead of relying on what the client was last shown. `refusal` is
// written only when nothing is returned.
std::optional<EventBook::Claimed> EventBook::Claim(std::int32_t event_id, std::int32_t task_id,
                                                   std::string& refusal) {
  std::optional<Event> event = Detail(event_id);
  if (!event) {
    refusal = "That event is over.";
    return std::nullopt;
  }
  auto task = std::find_if(event->EventTasks.begin(), event->EventTasks.end(),
                           [&](const EventTask& candidate) { return candidate.TaskId == task_id; });
  if (task == event->EventTasks.end()) {
    refusal = "That task is not part of the event.";
    return std::nullopt;
  }
  if (task->Status == 2) {
    refusal = "This reward was already claimed.";
    return std::nullopt;
  }
  if (task->Status != 1) {
    refusal = "This task is not complete yet.";
    return std::nullopt;
  }
  // Detail has found both the event and the task by now, so neither search can come up empty.
  const TaskEntry& entry = *std::find_if(Find(event_id)->tasks.begin(), Find(event_id)->tasks.end(),
                                         [&](const TaskEntry& candidate) { return candidate.id == task_id; });
  // For the other needs the amount is a number of days and must not be charged as coins.
  const std::int64_t paid = entry.need == Need::Coin ? entry.amount : 0;
  // One relative update covers cost and reward: from 1200 coins, the exchange leaves 1200 - 500 +
  // 0 = 700 and adds 10 rubies.
  Database::Statement pay(database_,
                          "UPDATE accounts SET coin = coin - ?2 + ?3, ruby = ruby + ?4 WHERE id = ?1");
  pay.Bind(1, account_)
      .Bind(2, paid)
      .Bind(3, std::int64_t{entry.gives_coin})
      .Bind(4, std::int64_t{entry.gives_ruby});
  pay.Step();
  // The first claim inserts a row with 1, and later ones raise the stored number.
  Database::Statement count(
      database_,
      "INSERT INTO event_claims (account_id, event_id, task_id, times) VALUES (?1, ?2, ?3, 1) "
      "ON CONFLICT (account_id, event_id, task_id) DO UPDATE SET times = times + 1");
  count.Bind(1, account_).Bind(2, std::int64_t{event_id}).Bind(3, std::int64_t{task_id}).Step();
  // Read back after the update, so the figures returned are those in the file.
  const Balances after = Balance();
  return Claimed{after.coin, after.ruby};
}

}  // namespace server
