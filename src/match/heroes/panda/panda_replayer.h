#pragma once
// Panda on another player's screen: the hook leaves the replica's hand
// 0.32 s into the throw, along the received direction, and ties itself to
// the replica's arm from its first frame on; he settles to idle 1 s later.
// The bomb rolls off the way the replica faces.
#include "match/character/other_player_ctrl.h"

namespace Ravok::Controller {

class PandaReplayer : public OtherPlayerCtrl {
 public:
  static constexpr double kIdleAfter = 1;

  using OtherPlayerCtrl::OtherPlayerCtrl;

 protected:
  void DoActionSkillA() override;
  void DoActionSkillB() override;
};

}  // namespace Ravok::Controller
