#include "match/heroes/common/hero_controller.h"

#include "engine/scene/clock.h"

namespace Ravok::Controller {

HeroController::HeroController(engine::Node& body, const std::array<SkillAimRow, 2>& rows)
    : MyPlayerCtrl(body), aim_(*this, rows) {}

float HeroController::SkillRange(SKILL skill) const {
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
  if (controls == StanceControls::OnlyButton) EnableController(button);
  if (controls == StanceControls::None) EnableController(false);
}

void HeroController::StanceHandBack() {
  EnableController(true);  // left alone while stunned, bound or dead
  ResetAttack();
}

}  // namespace Ravok::Controller
