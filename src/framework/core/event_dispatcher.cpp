/*
 * Keeps listeners in one list per event and calls them synchronously when that event is posted.
 * The component found through the slot is shared by its callers, and Instance builds it on demand.
 * Entries are shared pointers, so a running post and the live lists see the same removed flag.
 * Dead owners are skipped at posting and swept out only when someone registers for the same event.
 */
#include "framework/core/event_dispatcher.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace framework {

InstanceSlot<EventDispatcher>& EventDispatcher::Slot() {
  static InstanceSlot<EventDispatcher> slot;
  return slot;
}

EventDispatcher& EventDispatcher::Instance() {
  if (EventDispatcher* live = Slot().Get()) return *live;
  engine::Scene* scene = engine::Runtime::Current().ActiveScene();
  if (!scene) throw std::logic_error("the UI event bus needs a loaded scene");
  // Awake claims the slot.
  return scene->Root().AddChild("Singleton - EventDispatcher").AddComponent<EventDispatcher>();
}

EventDispatcher* EventDispatcher::Existing() { return Slot().Get(); }

// A component that loses the claim destroys its whole node, not just itself.
void EventDispatcher::Awake() {
  if (!Slot().Claim(*this)) GetNode().Destroy();
}

// A duplicate leaves here at once, so its end touches neither the slot nor the live listeners.
void EventDispatcher::OnDestroy() {
  if (!Slot().Holds(*this)) return;
  ClearAllListener();
  Slot().Release(*this);
}

// Tickets come from one counter for all events, so a ticket is unique across them, but
// RemoveListener still needs the id it was registered under.
int EventDispatcher::RegisterListener(EventID id, engine::Object& owner, Listener listener) {
  auto& list = listeners_[id];
  std::erase_if(list, [](const std::shared_ptr<Entry>& entry) { return !entry->owner; });
  int ticket = next_ticket_++;
  list.push_back(
      std::make_shared<Entry>(Entry{ticket, engine::Handle<engine::Object>(&owner), std::move(listener)}));
  return ticket;
}

// An unknown event or ticket is ignored. The flag is set before the erase because a post in
// progress may still hold this entry in its snapshot.
void EventDispatcher::RemoveListener(EventID id, int ticket) {
  auto event = listeners_.find(id);
  if (event == listeners_.end()) return;
  auto& list = event->second;
  auto it = std::find_if(list.begin(), list.end(),
                         [ticket](const std::shared_ptr<Entry>& entry) { return entry->ticket == ticket; });
  if (it == list.end()) return;
  (*it)->removed = true;
  list.erase(it);
}

// The snapshot's shared pointers also keep a listener alive if it removes itself while running. A
// listener registered during the post is first called by the next one.
void EventDispatcher::PostEvent(EventID id, const std::any& parameter) {
  auto event = listeners_.find(id);
  if (event == listeners_.end()) return;
  // A snapshot: listeners may register and remove listeners while they run.
  const std::vector<std::shared_ptr<Entry>> snapshot = event->second;
  for (const auto& entry : snapshot)
    if (!entry->removed && entry->owner) entry->listener(parameter);
}

void EventDispatcher::ClearAllListener() {
  // Flagging each entry first stops a post in progress from calling the rest of its snapshot.
  for (auto& [id, list] : listeners_)
    for (auto& entry : list) entry->removed = true;
  listeners_.clear();
}

int EventDispatcher::CountListeners(EventID id) const {
  auto event = listeners_.find(id);
  if (event == listeners_.end()) return 0;
  return static_cast<int>(
      std::count_if(event->second.begin(), event->second.end(),
                    [](const std::shared_ptr<Entry>& entry) { return bool(entry->owner); }));
}

int EventDispatcher::CountAllListeners() const {
  std::size_t held = 0;
  for (const auto& [id, entries] : listeners_) held += entries.size();
  return static_cast<int>(held);
}

}  // namespace framework
