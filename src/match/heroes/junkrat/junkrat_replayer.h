#pragma once
// Junkrat on another player's screen: his wind-up and set-up poses, the
// six grenades thrown 0.5 s later from where the replica stands, and his
// turret, which stands from 1 s to 11 s after the set-up and fires only
// when a turret snapshot comes, from the place it carries. A newer turret
// takes the place of an older one; each goes back to the pool at its own
// end.
#include "match/heroes/common/companion.h"
#include "match/heroes/common/hero_replayer.h"

namespace Ravok::Controller {

class JunkratCannon;

class JunkratReplayer : public HeroReplayer {
 public:
  static constexpr double kTurretSeconds = 10;  // from its standing up

  using HeroReplayer::HeroReplayer;

  // A turret snapshot fires the turret (or is dropped without one) and is
  // nothing more; every other snapshot is the replica's.
  void UpdateEntity(const CharactersRequest& snapshot) override;
  // The newest turret still standing, or none.
  JunkratCannon* Turret();
  std::vector<Companion*> Companions() override { return turrets_.Live(); }

 protected:
  void DoActionSkillA() override;
  void DoActionSkillB() override;

 private:
  CompanionRoster turrets_;
};

}  // namespace Ravok::Controller
