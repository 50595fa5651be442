#pragma once
// Caitlyn on another player's screen: the rocket's wind-up and shot poses
// over her, the rocket from the replica's own rifle along the received
// direction, and her ward set down 0.5 s after the call one step ahead of
// the replica along its facing, where the player's own lands.
#include <memory>

#include "match/heroes/common/hero_replayer.h"

namespace Ravok::Controller {

class CaitlynReplayer : public HeroReplayer {
 public:
  using HeroReplayer::HeroReplayer;

 protected:
  void DoActionPrepareSkillA() override;
  void DoActionSkillA() override;
  void DoActionSkillB() override;

 private:
};

}  // namespace Ravok::Controller
