#pragma once
// Panda as the local player. Skill A's stick shows the hook's range arrow
// and leaves only that button on; 0.32 s after the release the hook leaves
// his arm along the stick, and the controls come back 1.3 s after that.
// Skill B shows no mark and limits nothing: the bomb rolls off the way he
// faces and the controls are back at once.
#include <string_view>

#include "match/heroes/common/hero_controller.h"

namespace Ravok::Controller {

class PandaController : public HeroController {
 public:
  static constexpr double kThrowAt = 0.32;      // seconds after the action
  static constexpr double kHookRecovery = 1.3;  // the controls come back this long after the throw
  static constexpr std::string_view kThrow = "t2_hit1a";
  static constexpr std::string_view kHold = "t2_hit1b";
  static constexpr std::string_view kBombThrow = "t2_hit2";

  explicit PandaController(engine::Node& body);

  void OnStartPressSkill(SKILL skill) override;
  void OnActionSkill(SKILL skill) override;
  void DoSkillA() override;
  void DoSkillB() override;

  static const std::array<SkillAimRow, 2>& AimRows();

 protected:
  BasePools* MarkPool() const override;
  // His sticks set both aiming flags.
  void SetAiming() override {
    _isAiming = true;
    _aimingSkill = true;
  }
};

}  // namespace Ravok::Controller
