#pragma once
// Junkrat on another player's screen: his wind-up and set-up poses, the
// six grenades thrown 0.5 s later from where the replica stands, and his
// turret, which stands from 1 s to 11 s after the set-up and fires only
// when a turret snapshot comes, from the place it carries. A newer turret
// takes the place of an older one; each goes back to the pool at its own
// end.
#include <memory>
#include <vector>

#include "match/character/other_player_ctrl.h"
#include "match/heroes/common/cast_timeline.h"

namespace Ravok::Controller {

class JunkratCannon;

class JunkratReplayer : public OtherPlayerCtrl {
 public:
  static constexpr double kTurretSeconds = 10;  // from its standing up

  using OtherPlayerCtrl::OtherPlayerCtrl;
  ~JunkratReplayer() override;

  // A turret snapshot fires the turret (or is dropped without one) and is
  // nothing more; every other snapshot is the replica's.
  void UpdateEntity(const CharactersRequest& snapshot) override;
  JunkratCannon* Turret() const { return turret_.get(); }

 protected:
  void DoActionSkillA() override;
  void DoActionSkillB() override;

  // Timed steps on the replica's own routines; they end with it or the scene.
  void Cast(std::vector<CastTimeline::Step> steps);

 private:
  std::shared_ptr<JunkratCannon> turret_;  // the newest one up; none without
  std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

}  // namespace Ravok::Controller
