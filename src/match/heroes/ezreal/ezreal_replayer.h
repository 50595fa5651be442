#pragma once
// Ezreal on another player's screen: the prepare actions strike his
// wind-up poses, and the skills replay as the plain replica replays them
// (the bolt from the replica's own wand along the received direction, and
// the sound), with the shot's pose over them.
#include "match/heroes/common/hero_replayer.h"

namespace Ravok::Controller {

class EzrealReplayer : public HeroReplayer {
 public:
  using HeroReplayer::HeroReplayer;

 protected:
  void DoActionPrepareSkillA() override;
  void DoActionPrepareSkillB() override;
  void DoActionSkillA() override;
  void DoActionSkillB() override;
};

}  // namespace Ravok::Controller
