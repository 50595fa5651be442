/*
 * Supplies what a SkillAim asks of its host, answering from the player's own gun, animator and
 * clock, and starts casts whose later steps depend on this controller's life token.
 */
#include "match/heroes/common/aiming_controller.h"

#include "engine/scene/clock.h"
#include "match/character/anim_ctrl.h"

namespace Ravok::Controller {

// Play does not sort, so the steps must already be in time order. The `locked` callback captures
// `this`, and each step tests the life token before it gets that far.
void AimingController::Cast(std::vector<CastTimeline::Step> steps) {
  if (!HasSceneObject()) return;
  StartRoutine(CastTimeline::Play(
      std::move(steps),
      {.life = life_, .object = &SceneObject(), .locked = [this] { return PlayerHasLock() || IsDead(); }}));
}

engine::Vec2 AimingController::HeroGunTip() const {
  return MyAnim ? MyAnim->GunTipPoint() : Transform().WorldPosition();
}

float AimingController::SkillRange(SKILL skill) const {
  if (!MyGuns) return 0;
  return skill == SKILL::SKILL_A ? MyGuns->DistanceSkillA() : MyGuns->DistanceSkillB();
}

void AimingController::LimitButtons(SKILL skill) {
  EnableController(skill == SKILL::SKILL_A ? BUTTON::SKILL_A : BUTTON::SKILL_B);
}

void AimingController::HandBackControls() {
  EnableController(true);  // left alone while stunned, bound or dead
  AttackDone();
}

void AimingController::ResetShotClock() {
  _timePointFire = static_cast<float>(engine::Clock::Current().Time());
}

}  // namespace Ravok::Controller
