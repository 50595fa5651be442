#pragma once
// A topic bus keyed by text, with callbacks that take nothing. Unlike the
// other buses it contains failures: a callback that throws is logged and
// unsubscribed after the raise, so it is not called again. A callback
// belongs to an owner and is never called once its owner is gone; one
// unsubscribed or subscribed during a raise is not called by it. The first
// manager to wake survives scene loads; a later one destroys itself.
// Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/instance_slot.h"

namespace framework {

class EventManager : public engine::Component {
 public:
  QC_COMPONENT(EventManager)
  using Callback = std::function<void()>;

  // The live manager, or nullptr.
  static EventManager* Instance();

  // A hook for topics every manager should have; the game has none, so it
  // makes nothing.
  void CreateDefaultTopic() {}
  void CreateTopic(std::string_view name);
  // Returns the ticket that UnSubscribeTopic takes; makes the topic when absent.
  int SubscribeTopic(std::string_view name, engine::Object& owner, Callback callback);
  void UnSubscribeTopic(std::string_view name, int ticket);
  void RaiseEventInTopic(std::string_view name);
  bool HasTopic(std::string_view name) const { return topics_.find(name) != topics_.end(); }

 protected:
  void Awake() override;

 private:
  struct Entry {
    int ticket;
    engine::Handle<engine::Object> owner;
    Callback callback;
    bool removed = false;
  };
  static InstanceSlot<EventManager>& Slot();
  std::map<std::string, std::vector<std::shared_ptr<Entry>>, std::less<>> topics_;
  int next_ticket_ = 1;
};

}  // namespace framework
