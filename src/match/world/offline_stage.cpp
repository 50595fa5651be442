/*
 * Holds one slot for each interface, built on first call and shared by claimers and callers.
 */
#include "match/world/offline_stage.h"

namespace Ravok::Controller {

StageSlot<OfflineStage>& OfflineStage::Slot() {
  static StageSlot<OfflineStage> slot;
  return slot;
}

StageSlot<OfflineHud>& OfflineHud::Slot() {
  static StageSlot<OfflineHud> slot;
  return slot;
}

}  // namespace Ravok::Controller
