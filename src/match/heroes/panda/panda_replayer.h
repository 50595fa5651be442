#pragma once
// Panda on another player's screen: the hook leaves the replica's hand
// 0.32 s into the throw, along the received direction, and ties itself to
// the replica's arm from its first frame on; he settles to idle 1 s later.
// The bomb rolls off the way the replica faces.
#include "match/heroes/common/hero_replayer.h"

namespace Ravok::Controller {

class PandaReplayer : public HeroReplayer {
 public:
  static constexpr double kIdleAfter = 1;

  using HeroReplayer::HeroReplayer;

 protected:
  void DoActionSkillA() override;
  void DoActionSkillB() override;
};

}  // namespace Ravok::Controller
