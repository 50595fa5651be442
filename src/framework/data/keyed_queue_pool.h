#pragma once
// The queue scheme that PoolMgr, PoolMgrLobby and the match's pools share:
// copies of each template are made ahead in batches, each batch under a group
// node of the pool named like its template, and handed out first in, first
// out by the key that the copy's `KeyComponent` names. A copy remembers its
// group's name in the component's `ParentName`. Nothing is destroyed here.
//
// `KeyOf(component)` gives a copy's key. Main thread only.
#include <deque>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "framework/data/object_in_pool.h"

namespace Vantor::Utilities::ObjectPool {

template <typename Key, typename KeyComponent, Key (*KeyOf)(const KeyComponent&)>
class KeyedQueuePool {
 public:
  // Makes `entry.Number` copies under a new group of `pool`.
  void MakeBatch(engine::Node& pool, const ObjectInPool& entry) {
    if (!entry.Object) throw std::logic_error("a pool template of '" + entry.Name + "' is gone");
    engine::Node& group = pool.AddChild(entry.Object->Name());
    for (int32_t i = 0; i < entry.Number; ++i) {
      engine::Node& copy = engine::LayoutLoader::Clone(*entry.Object, group);
      KeyComponent& keyed = KeyComponentOf(copy);
      keyed.ParentName = entry.Object->Name();
      queues_[KeyOf(keyed)].push_back(&copy);
      copy.SetActive(false);
    }
  }

  bool HasQueue(Key key) const { return queues_.count(key) > 0; }
  // Idle copies of the key; 0 without a queue.
  size_t Queued(Key key) const {
    auto found = queues_.find(key);
    return found == queues_.end() ? 0 : found->second.size();
  }

  // A new batch of every template of `entries` whose key is `key`.
  void Refill(engine::Node& pool, const std::vector<ObjectInPool>& entries, Key key) {
    for (const auto& entry : entries)
      if (entry.Object)
        if (auto* keyed = entry.Object->template GetComponent<KeyComponent>(); keyed && KeyOf(*keyed) == key)
          MakeBatch(pool, entry);
  }

  // The front copy, activated; none when the queue holds no live copy
  // (its templates made none, or its copies were destroyed by others).
  engine::Node* Take(Key key) {
    auto found = queues_.find(key);
    if (found == queues_.end()) return nullptr;
    auto& queue = found->second;
    while (!queue.empty()) {
      engine::Handle<engine::Node> front = queue.front();
      queue.pop_front();
      if (front && !front->DestroyPending()) {
        front->SetActive(true);
        return front.Get();
      }
    }
    return nullptr;
  }

  // Back into the key's queue, under its group (the scene's root when the
  // group has gone), inactive. A copy already queued stays as it is.
  void Return(engine::Node& pool, engine::Node& object) {
    KeyComponent& keyed = KeyComponentOf(object);
    auto& queue = queues_[KeyOf(keyed)];
    engine::Handle<engine::Node> handle(&object);
    for (const auto& queued : queue)
      if (queued == handle) return;
    queue.push_back(handle);
    engine::Node* group = nullptr;
    for (const auto& child : pool.Children())
      if (child->Name() == keyed.ParentName) {
        group = child.get();
        break;
      }
    object.SetParent(group, false);
    object.SetActive(false);
  }

 private:
  static KeyComponent& KeyComponentOf(engine::Node& node) {
    auto* keyed = node.GetComponent<KeyComponent>();
    if (!keyed)
      throw std::logic_error("'" + node.Name() + "' has no " + std::string(KeyComponent().TypeName()));
    return *keyed;
  }
  std::map<Key, std::deque<engine::Handle<engine::Node>>> queues_;
};

}  // namespace Vantor::Utilities::ObjectPool
