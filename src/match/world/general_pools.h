#pragma once
// The pool that every match scene shares between its heroes: jump puffs,
// the flag, death bursts, pickups, chat bubbles, the jump-lock warning,
// armour, boxes and the bind and freeze effects. The first one to wake in a
// scene is Instance(); it is gone with its scene.
#include "framework/core/instance_slot.h"
#include "match/world/base_pools.h"

namespace Ravok::Controller {

class GeneralPools : public BasePools {
 public:
  QC_COMPONENT(GeneralPools)
  static GeneralPools* Instance() { return Slot().Get(); }

 protected:
  void Awake() override;

 private:
  static framework::InstanceSlot<GeneralPools>& Slot();
};

}  // namespace Ravok::Controller
