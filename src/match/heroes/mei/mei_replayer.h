#pragma once
// Mei on another player's screen: her block of ice holds 5 s here, then
// she stands idle; her icicles fall where her stick aimed them, from the
// replica's own feet.
#include "match/heroes/common/hero_replayer.h"

namespace Ravok::Controller {

class MeiReplayer : public HeroReplayer {
 public:
  explicit MeiReplayer(engine::Node& body);

  bool Frozen() const { return block_.Active(); }
  static const StanceRow& Block();

 protected:
  void DoActionSkillA() override;
  void DoActionSkillB() override;

 private:
  TimedStance block_;
};

}  // namespace Ravok::Controller
