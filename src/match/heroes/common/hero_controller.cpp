/*
 * Carries out on the local player what the skill aim and a timed stance ask for through their host
 * interfaces: button limits, hand-backs, ranges and the shot clock. Cast runs a hero's timed steps
 * as a routine on its own scene object, and HandBackAt builds the step that usually closes such a
 * cast.
 */
#include "match/heroes/common/hero_controller.h"

#include "engine/scene/clock.h"
#include "match/character/anim_ctrl.h"

namespace Ravok::Controller {

HeroController::HeroController(engine::Node& body, const std::array<SkillAimRow, 2>& rows)
    : MyPlayerCtrl(body), aim_(*this, rows) {}

void HeroController::Cast(std::vector<CastTimeline::Step> steps) {
  // Without a scene object the steps are dropped, the closing hand-back included.
  if (!HasSceneObject()) return;
  StartRoutine(CastTimeline::Play(
      std::move(steps),
      {.life = life_, .object = &SceneObject(), .locked = [this] { return ControlsLocked(); }}));
}

CastTimeline::Step HeroController::HandBackAt(double at) {
  // Both callbacks hold `this`, so the step belongs in a timeline that carries life_, as Cast's
  // does.
  return {.at = at, .act = [this] { ResetAttack(); }, .hand_back = [this] { EnableController(true); }};
}

engine::Vec2 HeroController::HeroGunTip() const {
  return MyAnim ? MyAnim->GunTipPoint() : Transform().WorldPosition();
}

float HeroController::SkillRange(SKILL skill) const {
  // With range 0 a range arrow is scaled to nothing.
  if (!MyGuns) return 0;
  return skill == SKILL::SKILL_A ? MyGuns->DistanceSkillA() : MyGuns->DistanceSkillB();
}

void HeroController::LimitButtons(SKILL skill) {
  EnableController(skill == SKILL::SKILL_A ? BUTTON::SKILL_A : BUTTON::SKILL_B);
}

void HeroController::HandBackControls() {
  EnableController(true);  // left alone while stunned, bound or dead
  AttackDone();
}

void HeroController::ResetShotClock() {
  _timePointFire = static_cast<float>(engine::Clock::Current().Time());
}

void HeroController::StanceLimit(StanceControls controls, BUTTON button) {
  // Other values leave the buttons as they are.
  if (controls == StanceControls::OnlyButton) EnableController(button);
  if (controls == StanceControls::None) EnableController(false);
}

void HeroController::StanceHandBack() {
  EnableController(true);  // left alone while stunned, bound or dead
  ResetAttack();
}

}  // namespace Ravok::Controller
