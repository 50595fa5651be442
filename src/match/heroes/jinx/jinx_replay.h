#pragma once
// Jinx on another player's screen. Her mine replays as the plain replica
// replays a skill (the peer's own copy lobs, settles and blows up); her
// rocket takes the aiming stance on its prepare, leaves with the launch
// pose and the stance gives way to "idle" 0.7 s later.
#include <memory>

#include "match/character/other_player_ctrl.h"

namespace Ravok::Controller {

class JinxReplay : public OtherPlayerCtrl {
 public:
  static constexpr double kSkillBRecovery = 0.7;

  using OtherPlayerCtrl::OtherPlayerCtrl;

 protected:
  void DoActionPrepareSkillA() override {}
  void DoActionPrepareSkillB() override;
  void DoActionSkillB() override;

 private:
  std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

}  // namespace Ravok::Controller
