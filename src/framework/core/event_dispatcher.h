#pragma once
// The UI event bus, by which views refresh themselves after the profile or the
// language changed. It lives in the current scene: `Instance` makes one on a
// node "Singleton - EventDispatcher" when none is live, and loading another
// scene drops it with every listener.
//
// A listener belongs to an owner (the view that registers it) and is never
// called once its owner is gone. One removed while an event is being posted
// is not called by that post. An exception from a listener ends the post and
// reaches the poster. Main thread only.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/event_id.h"
#include "framework/core/instance_slot.h"

namespace framework {

class EventDispatcher : public engine::Component {
 public:
  QC_COMPONENT(EventDispatcher)
  using Listener = std::function<void(const std::any& parameter)>;

  // The live dispatcher, made in the active scene when there is none.
  static EventDispatcher& Instance();
  // The live dispatcher, or nullptr; makes none.
  static EventDispatcher* Existing();

  // Returns the ticket that RemoveListener takes.
  int RegisterListener(EventID id, engine::Object& owner, Listener listener);
  void RemoveListener(EventID id, int ticket);
  // Calls the event's listeners in the order they registered.
  void PostEvent(EventID id, const std::any& parameter = {});
  void ClearAllListener();

  // Listeners of an event whose owners are live.
  int CountListeners(EventID id) const;
  // Entries held for every event, those of owners gone and not yet swept
  // away included: what the dispatcher keeps in memory.
  int CountAllListeners() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Entry {
    int ticket;
    engine::Handle<engine::Object> owner;
    Listener listener;
    bool removed = false;
  };
  static InstanceSlot<EventDispatcher>& Slot();
  std::map<EventID, std::vector<std::shared_ptr<Entry>>> listeners_;
  int next_ticket_ = 1;
};

}  // namespace framework
