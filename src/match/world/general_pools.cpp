/*
 * Claims the shared pool's slot on waking, once the base pool's own Awake has run.
 */
#include "match/world/general_pools.h"

namespace Ravok::Controller {

framework::InstanceSlot<GeneralPools>& GeneralPools::Slot() {
  static framework::InstanceSlot<GeneralPools> slot;
  return slot;
}

void GeneralPools::Awake() {
  BasePools::Awake();
  Slot().Claim(*this);
}

}  // namespace Ravok::Controller
