#pragma once
// Zido as the local player. A skill stick shows the skill's range arrow
// from the aim pivot and leaves only that skill's button on; releasing it
// casts along the stick, cancelling gives every button back. Skill A hands
// the controls back at once; skill B keeps them limited until 0.5 s after
// the release, while the charge glows.
#include <memory>

#include "match/character/my_player_ctrl.h"
#include "match/heroes/common/skill_aim.h"

namespace Ravok::Controller {

class ZidoController : public MyPlayerCtrl, private SkillAimHost {
 public:
  // Skill B's controls come back this long after the release, seconds.
  static constexpr double kSkillBHold = 0.5;

  explicit ZidoController(engine::Node& body);

  void OnStartPressSkill(SKILL skill) override { aim_.Press(skill); }
  void OnDragSkill(SKILL skill, engine::Vec2 direction) override { aim_.Drag(skill, direction); }
  void OnActionSkill(SKILL skill) override { aim_.Release(skill); }
  void OnCancelSkill() override { aim_.Cancel(); }
  void DisableMarkSkill() override { aim_.DisableMark(); }
  void DoSkillA() override;
  void DoSkillB() override;

  // The aim mark shown, or none.
  engine::Node* MarkShown() const { return aim_.Mark(); }
  static const std::array<SkillAimRow, 2>& AimRows();

 private:
  // The cast's shared steps: the gun's attack has run; the overlay, and
  // the skill's sound once more (one voice, so it starts again).
  void AfterCast(EnumDefine::CHARACTER_SOUND sound);

  engine::Vec2 HeroFacing() const override { return BaseCharacters::Facing(); }
  engine::Node* HeroAimPivot() const override { return DirectionFire.Get(); }
  float SkillRange(SKILL skill) const override;
  BasePools* MarkPool() const override;
  void LimitButtons(SKILL skill) override;
  void HandBackControls() override;
  void ResetShotClock() override;
  void SetAiming() override { _isAiming = true; }
  void FaceRight(bool right) override { UpdateRotation({right ? 1.0f : -1.0f, 0}); }
  void SetSkillDirection(engine::Vec2 direction) override { _directSkill = direction; }
  void SetAction(ACTION action) override { MyAction = action; }

  SkillAim aim_;
  std::shared_ptr<const void> life_ = std::make_shared<int>(0);  // what the skill's delayed steps check
};

}  // namespace Ravok::Controller
