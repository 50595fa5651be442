#pragma once
// Zuzez on another player's screen. Her shot is drawn anew here, so its
// kind may differ from what her own screen drew, and leaves from the
// replica's hand along the replica's aim when it fires. The blast goes off
// 1 s into the cast (an opponent's throws players back), then she settles
// to idle; the orb field circles the replica as an opponent's.
#include "match/heroes/common/hero_replayer.h"

namespace Ravok::Controller {

class ZuzezReplayer : public HeroReplayer {
 public:
  static constexpr double kBlastAt = 1;

  using HeroReplayer::HeroReplayer;

 protected:
  void DoActionShoot() override;
  void DoActionSkillA() override;
  void DoActionSkillB() override;
};

}  // namespace Ravok::Controller
