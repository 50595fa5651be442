#pragma once
// A peer's replica of a hero that holds timed stances: the replica's side
// of TimedStance (no controls, no damage of its own, only the pose and the
// skill-aiming flag).
#include "match/character/other_player_ctrl.h"
#include "match/heroes/common/timed_stance.h"

namespace Ravok::Controller {

class HeroReplayer : public OtherPlayerCtrl, protected StanceHost {
 public:
  using OtherPlayerCtrl::OtherPlayerCtrl;

  bool SkillAiming() const { return _skillAiming; }

 protected:
  void StanceAiming(bool on) override { _skillAiming = on; }
};

}  // namespace Ravok::Controller
