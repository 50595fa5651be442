#pragma once
// The offline stage's pool of enemy bullets and effects (keys 27 to 34:
// the soldiers', sniper's, helicopter's and tank's shots, the space ship's
// target marks and bullets, the fire boss's fire balls and shots). The first
// one to wake in a scene is Instance(); it is gone with its scene.
#include "framework/core/instance_slot.h"
#include "match/world/base_pools.h"

namespace Ravok::Controller {

class EnemyPools : public BasePools {
 public:
  QC_COMPONENT(EnemyPools)
  static EnemyPools* Instance() { return Slot().Get(); }

 protected:
  void Awake() override;

 private:
  static framework::InstanceSlot<EnemyPools>& Slot();
};

}  // namespace Ravok::Controller
