#pragma once
// The local player's side of every hero: the skill stick's flow (SkillAim)
// and a timed stance's needs (TimedStance) laid over the local player once,
// with the timed steps of a cast, so a hero's controller names only its
// rows, its pool and its casts.
//
//   class JinxController : public HeroController {
//    public:
//     explicit JinxController(engine::Node& body) : HeroController(body, AimRows()) {}
//     ...
//    protected:
//     BasePools* MarkPool() const override { return JinxPools::Instance(); }
//   };
#include <array>
#include <memory>
#include <vector>

#include "match/character/my_player_ctrl.h"
#include "match/heroes/common/cast_timeline.h"
#include "match/heroes/common/skill_aim.h"
#include "match/heroes/common/timed_stance.h"

namespace Ravok::Controller {

class Companion;

class HeroController : public MyPlayerCtrl, protected SkillAimHost, protected StanceHost {
 public:
  // `rows` must outlive the controller (a hero keeps them as a constant).
  HeroController(engine::Node& body, const std::array<SkillAimRow, 2>& rows);

  void OnStartPressSkill(SKILL skill) override { aim_.Press(skill); }
  void OnDragSkill(SKILL skill, engine::Vec2 direction) override { aim_.Drag(skill, direction); }
  void OnActionSkill(SKILL skill) override { aim_.Release(skill); }
  void OnCancelSkill() override { aim_.Cancel(); }
  void DisableMarkSkill() override { aim_.DisableMark(); }

  // The aim mark shown, or none.
  engine::Node* MarkShown() const { return aim_.Mark(); }
  bool Protected() const { return _isProtected; }
  bool SkillAiming() const { return _aimingSkill; }
  // The companions this hero has standing, oldest first.
  virtual std::vector<Companion*> Companions() { return {}; }

 protected:
  // The hero's own pool, for its marks; none before the scene has one.
  BasePools* MarkPool() const override = 0;

  // Timed steps of a cast on the hero's own routines: they run on through
  // its death and end with the scene, and a hand-back waits out a stun, a
  // bind or death.
  void Cast(std::vector<CastTimeline::Step> steps);
  // The usual last step of a cast: the attack's end timed and, unless a
  // lock holds, every button back.
  CastTimeline::Step HandBackAt(double at);
  // Gone with this controller: what timed work elsewhere checks first.
  std::weak_ptr<const void> Life() const { return life_; }

  engine::Vec2 HeroFacing() const override { return BaseCharacters::Facing(); }
  engine::Node* HeroAimPivot() const override { return DirectionFire.Get(); }
  engine::Vec2 HeroPosition() const override { return Transform().WorldPosition(); }
  engine::Vec2 HeroGunTip() const override;
  float SkillRange(SKILL skill) const override;
  void LimitButtons(SKILL skill) override;
  void HandBackControls() override;
  void ResetShotClock() override;
  void SetAiming() override { _isAiming = true; }
  void FaceRight(bool right) override { UpdateRotation({right ? 1.0f : -1.0f, 0}); }
  void SetSkillDirection(engine::Vec2 direction) override { _directSkill = direction; }
  void SetAction(ACTION action) override { MyAction = action; }

  void StanceLimit(StanceControls controls, BUTTON button) override;
  void StanceProtect(bool on) override { _isProtected = on; }
  void StanceAiming(bool on) override { _aimingSkill = on; }
  void StanceHandBack() override;

  // Whether a stun, bind or death holds, for timed steps that give the controls back.
  bool ControlsLocked() const { return PlayerHasLock() || IsDead(); }

  SkillAim aim_;

 private:
  std::shared_ptr<const void> life_ = std::make_shared<int>(0);  // what the timed steps check
};

}  // namespace Ravok::Controller
