#pragma once
// The local player of a hero that aims its skills with a skill stick: the
// press, drag, release and cancel go to the hero's SkillAim, whose marks
// come from the hero's pool, and the timed rest of a cast runs on the
// hero's own routines, giving the controls back only while no stun, bind
// or death holds. A hero's controller names its aim rows and its casts.
//
//   class EzrealController : public HeroController<EzrealPools> { ... };
#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/clock.h"
#include "match/character/my_player_ctrl.h"
#include "match/heroes/common/cast_timeline.h"
#include "match/heroes/common/skill_aim.h"

namespace Ravok::Controller {

template <typename Pool>
class HeroController : public MyPlayerCtrl, protected SkillAimHost {
 public:
  HeroController(engine::Node& body, const std::array<SkillAimRow, 2>& rows)
      : MyPlayerCtrl(body), aim_(*this, rows) {}

  void OnStartPressSkill(SKILL skill) override { aim_.Press(skill); }
  void OnDragSkill(SKILL skill, engine::Vec2 direction) override { aim_.Drag(skill, direction); }
  void OnActionSkill(SKILL skill) override { aim_.Release(skill); }
  void OnCancelSkill() override { aim_.Cancel(); }
  void DisableMarkSkill() override { aim_.DisableMark(); }

  // The aim mark shown, or none.
  engine::Node* MarkShown() const { return aim_.Mark(); }

 protected:
  // The cast's timed steps on the hero's own routines: they end with the
  // hero, and a step's hand-back waits out a stun, bind or death.
  void Later(std::vector<CastTimeline::Step> steps) {
    if (!HasSceneObject()) return;
    std::stable_sort(steps.begin(), steps.end(),
                     [](const CastTimeline::Step& a, const CastTimeline::Step& b) { return a.at < b.at; });
    StartRoutine(CastTimeline::Play(
        std::move(steps),
        {.life = life_, .object = &SceneObject(), .locked = [this] { return PlayerHasLock() || IsDead(); }}));
  }

  engine::Vec2 HeroFacing() const override { return BaseCharacters::Facing(); }
  engine::Node* HeroAimPivot() const override { return DirectionFire.Get(); }
  float SkillRange(SKILL skill) const override {
    if (!MyGuns) return 0;
    return skill == SKILL::SKILL_A ? MyGuns->DistanceSkillA() : MyGuns->DistanceSkillB();
  }
  BasePools* MarkPool() const override { return Pool::Instance(); }
  void LimitButtons(SKILL skill) override {
    EnableController(skill == SKILL::SKILL_A ? BUTTON::SKILL_A : BUTTON::SKILL_B);
  }
  void HandBackControls() override {
    EnableController(true);  // left alone while stunned, bound or dead
    AttackDone();
  }
  void ResetShotClock() override { _timePointFire = static_cast<float>(engine::Clock::Current().Time()); }
  void SetAiming() override { _isAiming = true; }
  void FaceRight(bool right) override { UpdateRotation({right ? 1.0f : -1.0f, 0}); }
  void SetSkillDirection(engine::Vec2 direction) override { _directSkill = direction; }
  void SetAction(ACTION action) override { MyAction = action; }

  SkillAim aim_;

 private:
  std::shared_ptr<const void> life_ = std::make_shared<int>(0);  // what the cast's steps check
};

}  // namespace Ravok::Controller
