#pragma once
// Jinx as the local player. Pressing a skill stick shows the arc preview
// and sends the skill's prepare; the prepare leaves only that skill's
// button on (skill B also takes her aiming stance, "idle2"). Dragging draws
// the lob ahead, level and as far as the stick leans. Releasing skill A
// lobs the mine and gives the controls back at once; releasing skill B
// fires the rocket with her launch pose and keeps the controls 0.7 s more.
#include "match/heroes/common/hero_controller.h"

namespace Ravok::Controller {

class JinxController : public HeroController {
 public:
  // Skill B's controls come back this long after the release, seconds.
  static constexpr double kSkillBRecovery = 0.7;

  explicit JinxController(engine::Node& body) : HeroController(body, AimRows()) {}

  void OnActionSkill(SKILL skill) override;
  void PrepareSkillA() override;
  void PrepareSkillB() override;

  static const std::array<SkillAimRow, 2>& AimRows();

 private:
  BasePools* MarkPool() const override;
};

}  // namespace Ravok::Controller
