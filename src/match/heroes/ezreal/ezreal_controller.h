#pragma once
// Ezreal as the local player. Pressing either skill stick shows the range
// arrow, leaves only that skill's button on and strikes the skill's
// wind-up pose, which the next snapshot carries to the other screens as a
// prepare action; the release casts along the stick and gives the
// controls back at once. Neither skill delays the normal shot.
#include "match/heroes/common/hero_controller.h"
#include "match/heroes/ezreal/ezreal_pools.h"

namespace Ravok::Controller {

class EzrealController : public HeroController {
 public:
  explicit EzrealController(engine::Node& body) : HeroController(body, AimRows()) {}

  void OnStartPressSkill(SKILL skill) override;
  void DoSkillA() override;
  void DoSkillB() override;

  static const std::array<SkillAimRow, 2>& AimRows();

 protected:
  BasePools* MarkPool() const override { return EzrealPools::Instance(); }
};

}  // namespace Ravok::Controller
