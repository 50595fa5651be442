#pragma once
// Caitlyn as the local player. Pressing a skill stick leaves only that
// skill's button on and delays her next normal shot. Skill A shows the
// rocket's range arrow and her wind-up; the rocket leaves on the release
// and the controls come back 0.3 s later. Skill B ignores the stick: she
// calls the ward, and 0.5 s later it is set down one step ahead of her
// along her facing and the controls come back.
#include "match/heroes/caitlyn/caitlyn_pools.h"
#include "match/heroes/common/hero_controller.h"

namespace Ravok::Controller {

class CaitlynController : public HeroController<CaitlynPools> {
 public:
  explicit CaitlynController(engine::Node& body) : HeroController(body, AimRows()) {}

  void PrepareSkillA() override;
  void DoSkillA() override;
  void DoSkillB() override;

  static const std::array<SkillAimRow, 2>& AimRows();
};

}  // namespace Ravok::Controller
