#pragma once
// The offline stage's controller, as far as the match needs it today: the
// stage's touch controls and its end as lost. While it lives it is the
// match's OfflineStage, so the local player ends the stage when its hit
// points run out. Outside an offline stage there is none.
#include "engine/scene/component.h"
#include "framework/core/instance_slot.h"
#include "match/world/offline_stage.h"

namespace Ravok::Controller {

class AnnexEntitiesMgr : public engine::Component, public OfflineStage {
 public:
  QC_COMPONENT(AnnexEntitiesMgr)
  enum class Outcome { Playing, Lost };

  static AnnexEntitiesMgr* Instance() { return Slot().Get(); }

  // Ends the stage as lost: the controls go off (and stay shown) and the
  // stage's HUD shows the defeat. Later calls do nothing.
  void ShowDefeat() override;
  // Turns the stage's pad on or off; `hidePad` also takes it off the screen
  // (while the map is set up).
  void ActiveController(bool isActive, bool hidePad);

  Outcome GetOutcome() const { return outcome_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static framework::InstanceSlot<AnnexEntitiesMgr>& Slot();
  Outcome outcome_ = Outcome::Playing;
};

}  // namespace Ravok::Controller
