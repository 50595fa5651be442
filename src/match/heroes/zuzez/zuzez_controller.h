#pragma once
// Zuzez as the local player. Her shot is her own: the controls go off, a
// kind is drawn, and the shot leaves 0.3 s or 0.4 s later from where her
// hand is then, along the aim she had when it began; then the controls
// come back. Neither skill shows a mark or limits the buttons. Skill A
// casts for 0.75 s with the controls off, sets off the blast (offline it
// hurts every enemy within 1.5 units) and gives the controls back 0.5 s
// later. Skill B spreads her orb field, and she keeps full control.
#include "match/heroes/common/hero_controller.h"

namespace Ravok::Controller {

class ZuzezController : public HeroController {
 public:
  static constexpr double kBlastAt = 0.75;      // seconds into the cast
  static constexpr double kCastRecovery = 0.5;  // the controls come back this long after the blast
  static constexpr float kBlastRadius = 1.5f;
  static constexpr float kBlastDamage = 30;

  explicit ZuzezController(engine::Node& body);

  void OnStartPressSkill(SKILL skill) override;
  void DoShoot() override;
  void DoSkillA() override;
  void DoSkillB() override;

  static const std::array<SkillAimRow, 2>& AimRows();

 protected:
  BasePools* MarkPool() const override;
  // No press limited the buttons: a cancel only times the aim's end.
  void HandBackControls() override { AttackDone(); }
  // Her sticks set both aiming flags.
  void SetAiming() override {
    _isAiming = true;
    _aimingSkill = true;
  }

 private:
  // Offline: every enemy tagged exactly "Enemy" within the blast's radius takes its damage.
  void HurtEnemiesAround() const;

  engine::Vec2 cacheDirectFire;
};

}  // namespace Ravok::Controller
