#pragma once
// Zuzez as the local player. Her shot is her own: the controls go off, a
// kind is drawn, and the shot leaves 0.3 s or 0.4 s later from where her
// hand is then, along the aim she had when it began; then the controls
// come back. Neither skill shows a mark or limits the buttons. Skill A
// casts for 0.75 s with the controls off, sets off the blast (offline it
// hurts every enemy within 1.5 units) and gives the controls back 0.5 s
// later. Skill B spreads her orb field, and she keeps full control.
#include <memory>

#include "match/character/my_player_ctrl.h"
#include "match/heroes/common/skill_aim.h"

namespace Ravok::Controller {

class ZuzezController : public MyPlayerCtrl, private SkillAimHost {
 public:
  static constexpr double kBlastAt = 0.75;      // seconds into the cast
  static constexpr double kCastRecovery = 0.5;  // the controls come back this long after the blast
  static constexpr float kBlastRadius = 1.5f;
  static constexpr float kBlastDamage = 30;

  explicit ZuzezController(engine::Node& body);

  void OnStartPressSkill(SKILL skill) override;
  void OnDragSkill(SKILL skill, engine::Vec2 direction) override { aim_.Drag(skill, direction); }
  void OnActionSkill(SKILL skill) override { aim_.Release(skill); }
  void OnCancelSkill() override { aim_.Cancel(); }
  void DisableMarkSkill() override { aim_.DisableMark(); }
  void DoShoot() override;
  void DoSkillA() override;
  void DoSkillB() override;

  bool AimingSkill() const { return _aimingSkill; }
  static const std::array<SkillAimRow, 2>& AimRows();

 private:
  // Offline: every enemy tagged exactly "Enemy" within the blast's radius takes its damage.
  void HurtEnemiesAround() const;

  engine::Vec2 HeroFacing() const override { return BaseCharacters::Facing(); }
  engine::Node* HeroAimPivot() const override { return DirectionFire.Get(); }
  float SkillRange(SKILL /*skill*/) const override { return 0; }
  BasePools* MarkPool() const override { return nullptr; }
  void LimitButtons(SKILL /*skill*/) override {}
  // No press limited the buttons: a cancel only times the aim's end.
  void HandBackControls() override { AttackDone(); }
  void ResetShotClock() override {}
  void SetAiming() override {
    _isAiming = true;
    _aimingSkill = true;
  }
  void FaceRight(bool right) override { UpdateRotation({right ? 1.0f : -1.0f, 0}); }
  void SetSkillDirection(engine::Vec2 direction) override { _directSkill = direction; }
  void SetAction(ACTION action) override { MyAction = action; }

  SkillAim aim_;
  engine::Vec2 cacheDirectFire;
  std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

}  // namespace Ravok::Controller
