#pragma once
// A peer's replica of any hero: the replica's side of TimedStance (no
// controls, no damage of its own, only the pose and the skill-aiming flag)
// and the timed steps of a replayed cast, written once.
#include <memory>
#include <vector>

#include "match/character/other_player_ctrl.h"
#include "match/heroes/common/cast_timeline.h"
#include "match/heroes/common/timed_stance.h"

namespace Ravok::Controller {

class Companion;

class HeroReplayer : public OtherPlayerCtrl, protected StanceHost {
 public:
  using OtherPlayerCtrl::OtherPlayerCtrl;

  bool SkillAiming() const { return _skillAiming; }
  // The companions this replica has standing, oldest first.
  virtual std::vector<Companion*> Companions() { return {}; }

 protected:
  void StanceAiming(bool on) override { _skillAiming = on; }

  // Timed steps on the replica's own routines; they end with it or the scene.
  void Cast(std::vector<CastTimeline::Step> steps);
  // Gone with this replica: what timed work elsewhere checks first.
  std::weak_ptr<const void> Life() const { return life_; }

 private:
  std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

}  // namespace Ravok::Controller
