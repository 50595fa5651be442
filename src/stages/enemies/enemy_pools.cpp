/*
 * Runs the base pool's wake-up first, then claims the slot that Instance() reads.
 */
#include "stages/enemies/enemy_pools.h"

namespace Ravok::Controller {

framework::InstanceSlot<EnemyPools>& EnemyPools::Slot() {
  static framework::InstanceSlot<EnemyPools> slot;
  return slot;
}

void EnemyPools::Awake() {
  BasePools::Awake();
  Slot().Claim(*this);
}

}  // namespace Ravok::Controller
