#pragma once
// The slot of a component that serves as the one `Instance` of its class: the
// first component to claim it keeps it, and the slot empties by itself when
// that component is destroyed, so a later scene's copy can claim it again.
// Releasing empties it only when it holds that very component, so a
// duplicate that destroys itself cannot clear the live instance.
//
//   static InstanceSlot<LobbyView>& Slot();      // one per class
//   void Awake() { if (!Slot().Claim(*this)) GetNode().Destroy(); }
#include "engine/scene/handle.h"

namespace framework {

template <typename T>
class InstanceSlot {
 public:
  // The component held, or nullptr.
  T* Get() const { return held_.Get(); }
  bool Empty() const { return !held_; }
  bool Holds(const T& component) const { return held_.Get() == &component; }
  // Takes `candidate` when the slot is empty; true when it holds `candidate` afterwards.
  bool Claim(T& candidate) {
    if (!held_) held_ = &candidate;
    return Holds(candidate);
  }
  // Empties the slot when it holds `component`; otherwise nothing.
  void Release(const T& component) {
    if (Holds(component)) held_.Reset();
  }

 private:
  engine::Handle<T> held_;
};

}  // namespace framework
