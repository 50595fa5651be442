/*
 * Runs the callbacks subscribed to a named topic, in order of subscription. The first manager to
 * wake takes the slot; Instance only looks it up and gives nullptr before that. Subscribing
 * creates the topic when needed, and raising works on a snapshot whose entries are shared with the
 * live list.
 */
#include "framework/core/event_manager.h"

#include <algorithm>
#include <exception>

#include "engine/scene/node.h"
#include "engine/services/log.h"

namespace framework {

InstanceSlot<EventManager>& EventManager::Slot() {
  static InstanceSlot<EventManager> slot;
  return slot;
}

EventManager* EventManager::Instance() { return Slot().Get(); }

// The early return keeps a rejected duplicate from being marked to survive scene loads.
void EventManager::Awake() {
  if (!Slot().Claim(*this)) {
    GetNode().Destroy();
    return;
  }
  GetNode().KeepAcrossScenes();
}

// An existing topic keeps its subscribers.
void EventManager::CreateTopic(std::string_view name) {
  if (!HasTopic(name)) topics_.emplace(std::string(name), std::vector<std::shared_ptr<Entry>>());
}

int EventManager::SubscribeTopic(std::string_view name, engine::Object& owner, Callback callback) {
  CreateTopic(name);
  // CreateTopic has just ensured the topic exists, so the result of find can be used unchecked.
  auto& list = topics_.find(name)->second;
  std::erase_if(list, [](const std::shared_ptr<Entry>& entry) { return !entry->owner; });
  int ticket = next_ticket_++;
  list.push_back(
      std::make_shared<Entry>(Entry{ticket, engine::Handle<engine::Object>(&owner), std::move(callback)}));
  return ticket;
}

void EventManager::UnSubscribeTopic(std::string_view name, int ticket) {
  auto topic = topics_.find(name);
  if (topic == topics_.end()) return;
  auto& list = topic->second;
  auto it = std::find_if(list.begin(), list.end(),
                         [ticket](const std::shared_ptr<Entry>& entry) { return entry->ticket == ticket; });
  if (it == list.end()) return;
  (*it)->removed = true;
  list.erase(it);
}

// An unknown topic is ignored, not created. An empty callback is skipped, since calling an empty
// std::function would throw.
void EventManager::RaiseEventInTopic(std::string_view name) {
  auto topic = topics_.find(name);
  if (topic == topics_.end()) return;
  // A snapshot: callbacks may subscribe and unsubscribe while the topic is raised.
  const std::vector<std::shared_ptr<Entry>> snapshot = topic->second;
  std::vector<int> failed;
  for (const auto& entry : snapshot) {
    if (entry->removed || !entry->owner || !entry->callback) continue;
    try {
      entry->callback();
    } catch (const std::exception& error) {
      engine::Log::Exception("EventManager", error);
      failed.push_back(entry->ticket);
    }
  }
  // Unsubscribing waits until the loop ends, and a callback that already unsubscribed itself
  // before throwing is harmless, as its ticket is no longer found.
  for (int ticket : failed) UnSubscribeTopic(name, ticket);
}

}  // namespace framework
