#pragma once
// A hero's local controller whose skill sticks aim through a SkillAim: the
// press, drag, release and cancel run the rows the hero gives, over the
// local player. A hero names its rows and its pool, and adds what is its
// own (its prepare poses, the rest of a cast).
//
//   class JinxController : public AimingController {
//    public:
//     explicit JinxController(engine::Node& body) : AimingController(body, AimRows()) {}
//     ...
//    private:
//     BasePools* MarkPool() const override { return JinxPools::Instance(); }
//   };
#include <array>
#include <memory>
#include <vector>

#include "match/character/my_player_ctrl.h"
#include "match/heroes/common/cast_timeline.h"
#include "match/heroes/common/skill_aim.h"

namespace Ravok::Controller {

class AimingController : public MyPlayerCtrl, protected SkillAimHost {
 public:
  AimingController(engine::Node& body, const std::array<SkillAimRow, 2>& rows)
      : MyPlayerCtrl(body), aim_(*this, rows) {}

  void OnStartPressSkill(SKILL skill) override { aim_.Press(skill); }
  void OnDragSkill(SKILL skill, engine::Vec2 direction) override { aim_.Drag(skill, direction); }
  void OnActionSkill(SKILL skill) override { aim_.Release(skill); }
  void OnCancelSkill() override { aim_.Cancel(); }
  void DisableMarkSkill() override { aim_.DisableMark(); }

  // The aim mark shown, or none.
  engine::Node* MarkShown() const { return aim_.Mark(); }

 protected:
  // Timed steps of a cast on the hero's own routines: they run on through
  // its death and end with the scene, and a hand-back waits out a stun, a
  // bind or death.
  void Cast(std::vector<CastTimeline::Step> steps);
  // Gone with this controller: what timed work elsewhere checks first.
  std::weak_ptr<const void> Life() const { return life_; }

  engine::Vec2 HeroFacing() const override { return BaseCharacters::Facing(); }
  engine::Node* HeroAimPivot() const override { return DirectionFire.Get(); }
  engine::Vec2 HeroGunTip() const override;
  float SkillRange(SKILL skill) const override;
  void LimitButtons(SKILL skill) override;
  void HandBackControls() override;
  void ResetShotClock() override;
  void SetAiming() override { _isAiming = true; }
  void FaceRight(bool right) override { UpdateRotation({right ? 1.0f : -1.0f, 0}); }
  void SetSkillDirection(engine::Vec2 direction) override { _directSkill = direction; }
  void SetAction(ACTION action) override { MyAction = action; }

  SkillAim aim_;

 private:
  std::shared_ptr<const void> life_ = std::make_shared<int>(0);  // what the timed steps check
};

}  // namespace Ravok::Controller
