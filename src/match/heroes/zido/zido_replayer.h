#pragma once
// Zido on another player's screen: his skills replay as the plain replica
// replays them (the gun from the replica's own bow along the received
// direction, and the sound), with the shot's pose over them.
#include "match/heroes/common/hero_replayer.h"

namespace Ravok::Controller {

class ZidoReplayer : public HeroReplayer {
 public:
  using HeroReplayer::HeroReplayer;

 protected:
  void DoActionSkillA() override;
  void DoActionSkillB() override;
};

}  // namespace Ravok::Controller
