#pragma once
// A hero's pool in the match scene: its bullets, muzzle flashes, impacts and
// aim marks under the pool keys 0 to 10, which mean the same in every hero's
// pool. The first pool of a class to wake is that class's Instance; it is
// gone with its scene, and a later scene's pool claims the slot again.
//
// The pool is also the host of the hero's timed work (a charge flash, the
// rest of a cast): a routine started on it ends with the match scene, while
// a hero's death leaves it running.
//
//   class ZidoPools : public HeroPool<ZidoPools> { public: QC_COMPONENT(ZidoPools) };
#include "framework/core/instance_slot.h"
#include "match/world/base_pools.h"

namespace Ravok::Controller {

template <typename Self>
class HeroPool : public BasePools {
 public:
  static Self* Instance() { return Slot().Get(); }

 protected:
  void Awake() override {
    BasePools::Awake();
    Slot().Claim(static_cast<Self&>(*this));
  }

 private:
  static framework::InstanceSlot<Self>& Slot() {
    static framework::InstanceSlot<Self> slot;
    return slot;
  }
};

}  // namespace Ravok::Controller
