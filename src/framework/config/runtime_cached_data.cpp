/*
 * Keeps the active guided id and tells subscribers of each value set. The subscriber list is a
 * read-only map behind an atomic pointer: a change swaps in an edited copy, while a notification
 * walks the map it loaded.
 */
#include "framework/config/runtime_cached_data.h"

#include <atomic>
#include <map>
#include <memory>

namespace framework {
namespace {

using Callbacks = std::map<int, std::function<void(int16_t)>>;

int16_t active_guid = 0;
std::atomic<int> next_ticket{1};
// Replaced whole by a compare-and-swap, so that any thread may subscribe and a
// callback being called is never changed under it.
std::atomic<std::shared_ptr<const Callbacks>> callbacks{std::make_shared<const Callbacks>()};

// Runs `change` again on a fresh copy whenever another thread swapped first, so `change` must be
// repeatable: moving the callback into the list, for instance, would leave a retry with an empty
// one.
template <typename Change>
void Update(Change change) {
  auto current = callbacks.load();
  for (;;) {
    auto next = std::make_shared<Callbacks>(*current);
    change(*next);
    if (callbacks.compare_exchange_weak(current, std::shared_ptr<const Callbacks>(std::move(next)))) return;
  }
}

}  // namespace

int16_t RuntimeCachedData::ActiveGuid() { return active_guid; }

void RuntimeCachedData::SetActiveGuid(int16_t value) {
  active_guid = value;
  // A callback subscribed during this walk first hears the next value; one unsubscribed during it
  // may still be called.
  auto snapshot = callbacks.load();
  for (const auto& [ticket, callback] : *snapshot) callback(value);
}

int RuntimeCachedData::SubscribeActiveGuidChanged(std::function<void(int16_t)> callback) {
  int ticket = next_ticket++;
  Update([&](Callbacks& list) { list.emplace(ticket, callback); });
  return ticket;
}

void RuntimeCachedData::UnsubscribeActiveGuidChanged(int ticket) {
  Update([&](Callbacks& list) { list.erase(ticket); });
}

}  // namespace framework
