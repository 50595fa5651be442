#pragma once
// Jinx on another player's screen. Her mine replays as the plain replica
// replays a skill (the peer's own copy lobs, settles and blows up); her
// rocket takes the aiming stance on its prepare, leaves with the launch
// pose and the stance gives way to "idle" 0.7 s later.
#include <memory>

#include "match/heroes/common/hero_replayer.h"

namespace Ravok::Controller {

class JinxReplay : public HeroReplayer {
 public:
  static constexpr double kSkillBRecovery = 0.7;

  using HeroReplayer::HeroReplayer;

 protected:
  void DoActionPrepareSkillA() override {}
  void DoActionPrepareSkillB() override;
  void DoActionSkillB() override;

 private:
};

}  // namespace Ravok::Controller
