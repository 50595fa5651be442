#pragma once
// Genji on another player's screen. The stance strikes its pose four times
// and settles back to idle after 2 s. The shadow is made here too and
// follows the replica for 10 s, but it throws only when the caster's screen
// says so: a snapshot of the shadow's shot goes to the newest shadow still
// alive and never moves the replica.
#include "match/heroes/common/companion.h"
#include "match/heroes/common/hero_replayer.h"

namespace Ravok::Controller {

class GenjiShadow;

class GenjiReplayer : public HeroReplayer {
 public:
  explicit GenjiReplayer(engine::Node& object);

  void UpdateEntity(const CharactersRequest& snapshot) override;
  GenjiShadow* Shadow();
  std::vector<Companion*> Companions() override { return _shadowGenji.Live(); }
  static const StanceRow& Stance();

 protected:
  void DoActionSkillA() override;
  void DoActionSkillB() override;

 private:
  TimedStance stance_;
  CompanionRoster _shadowGenji;
};

}  // namespace Ravok::Controller
