#pragma once
// Zido on another player's screen: his skills replay as the plain replica
// replays them (the gun from the replica's own bow along the received
// direction, and the sound), with the shot's pose over them.
#include "match/character/other_player_ctrl.h"

namespace Ravok::Controller {

class ZidoReplayer : public OtherPlayerCtrl {
 public:
  using OtherPlayerCtrl::OtherPlayerCtrl;

 protected:
  void DoActionSkillA() override;
  void DoActionSkillB() override;
};

}  // namespace Ravok::Controller
