#pragma once
// Panda as the local player. Skill A's stick shows the hook's range arrow
// and leaves only that button on; 0.32 s after the release the hook leaves
// his arm along the stick, and the controls come back 1.3 s after that.
// Skill B shows no mark and limits nothing: the bomb rolls off the way he
// faces and the controls are back at once.
#include <memory>

#include "match/character/my_player_ctrl.h"
#include "match/heroes/common/skill_aim.h"

namespace Ravok::Controller {

class PandaController : public MyPlayerCtrl, private SkillAimHost {
 public:
  static constexpr double kThrowAt = 0.32;      // seconds after the action
  static constexpr double kHookRecovery = 1.3;  // the controls come back this long after the throw
  static constexpr std::string_view kThrow = "t2_hit1a";
  static constexpr std::string_view kHold = "t2_hit1b";
  static constexpr std::string_view kBombThrow = "t2_hit2";

  explicit PandaController(engine::Node& body);

  void OnStartPressSkill(SKILL skill) override;
  void OnDragSkill(SKILL skill, engine::Vec2 direction) override { aim_.Drag(skill, direction); }
  void OnActionSkill(SKILL skill) override;
  void OnCancelSkill() override { aim_.Cancel(); }
  void DisableMarkSkill() override { aim_.DisableMark(); }
  void DoSkillA() override;
  void DoSkillB() override;

  engine::Node* MarkShown() const { return aim_.Mark(); }
  static const std::array<SkillAimRow, 2>& AimRows();

 private:
  engine::Vec2 HeroFacing() const override { return BaseCharacters::Facing(); }
  engine::Node* HeroAimPivot() const override { return DirectionFire.Get(); }
  float SkillRange(SKILL skill) const override;
  BasePools* MarkPool() const override;
  void LimitButtons(SKILL skill) override;
  void HandBackControls() override;
  void ResetShotClock() override {}
  void SetAiming() override {
    _isAiming = true;
    _aimingSkill = true;
  }
  void FaceRight(bool right) override { UpdateRotation({right ? 1.0f : -1.0f, 0}); }
  void SetSkillDirection(engine::Vec2 direction) override { _directSkill = direction; }
  void SetAction(ACTION action) override { MyAction = action; }

  SkillAim aim_;
  std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

}  // namespace Ravok::Controller
