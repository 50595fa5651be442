/*
 * Enters the annex stage's manager in its own slot and in the OfflineStage slot, and handles a
 * lost match.
 */
#include "stages/annex/annex_entities_mgr.h"

#include "engine/scene/node.h"
#include "match/hud/input_player_ctrl.h"
#include "stages/annex/ui_in_game_mgr.h"

namespace Ravok::Controller {

framework::InstanceSlot<AnnexEntitiesMgr>& AnnexEntitiesMgr::Slot() {
  static framework::InstanceSlot<AnnexEntitiesMgr> slot;
  return slot;
}

void AnnexEntitiesMgr::Awake() {
  Slot().Claim(*this);
  OfflineStage::Slot().Claim(*this);
}

void AnnexEntitiesMgr::OnDestroy() {
  OfflineStage::Slot().Release(*this);
  Slot().Release(*this);
}

void AnnexEntitiesMgr::ShowDefeat() {
  // Only the first outcome counts, so a repeated call does nothing.
  if (outcome_ != Outcome::Playing) return;
  outcome_ = Outcome::Lost;
  // Stops the input but leaves the pad visible, since hidePad is false.
  ActiveController(false, false);
  if (UIInGameMgr* hud = UIInGameMgr::Instance()) hud->ShowDefeat();
}

void AnnexEntitiesMgr::ActiveController(bool isActive, bool hidePad) {
  InputPlayerCtrl* pad = InputPlayerCtrl::Instance();
  if (!pad) return;
  pad->EnableController(isActive);
  pad->GetNode().SetActive(!hidePad);
}

}  // namespace Ravok::Controller
