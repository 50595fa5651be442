#pragma once
// Graves as the local player. He keeps every control while he aims: the
// slug's stick shows a line from his gun and turns it, the bull's stick
// only turns him left or right. Releasing either casts at once; the bull
// always charges level along his facing, from one step ahead of him.
#include "match/heroes/common/hero_controller.h"
#include "match/heroes/graves/graves_pools.h"

namespace Ravok::Controller {

class GravesController : public HeroController {
 public:
  explicit GravesController(engine::Node& body) : HeroController(body, AimRows()) {}

  void DoSkillB() override;

  static const std::array<SkillAimRow, 2>& AimRows();

 protected:
  BasePools* MarkPool() const override { return GravesPools::Instance(); }
  // No button went off, so none comes back: only the aim ends.
  void HandBackControls() override { AttackDone(); }
};

}  // namespace Ravok::Controller
