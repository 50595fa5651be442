#pragma once
// Lucian on another player's screen: his dive moves the replica onto the
// layer "Water" for 4 s, and his three waves leave from the replica's own
// place at each wave.
#include <memory>

#include "match/heroes/common/hero_replayer.h"

namespace Ravok::Controller {

class LucianReplayer : public HeroReplayer {
 public:
  explicit LucianReplayer(engine::Node& body);

  bool Diving() const { return dive_.Active(); }
  static const StanceRow& Dive();

 protected:
  void DoActionSkillA() override;
  void DoActionSkillB() override;

 private:
  TimedStance dive_;
};

}  // namespace Ravok::Controller
