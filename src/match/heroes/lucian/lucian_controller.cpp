/*
 * Runs the dive as a timed stance and the star of shots as a cast of timed steps. The stance row
 * holds all that the dive changes and how its pose ends, so DoSkillA only begins it and plays the
 * sound. Skill B narrows the controls itself and gives them back in its last step.
 */
#include "match/heroes/lucian/lucian_controller.h"

#include "match/heroes/common/cast_timeline.h"
#include "match/heroes/lucian/lucian_gun.h"
#include "match/heroes/lucian/lucian_pools.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

const std::array<SkillAimRow, 2>& LucianController::AimRows() {
  static const std::array<SkillAimRow, 2> rows = {
      SkillAimRow::Unaimed(ACTION::SKILL1),
      SkillAimRow{.mark = MarkKind::Unplaced,
                  .mark_key = Key::MARK_SKILL_B,
                  .limits_buttons = false,
                  .action = ACTION::SKILL2,
                  .resets_shot_clock = false,
                  .turns_pivot = false},
  };
  return rows;
}

const StanceRow& LucianController::Dive() {
  static const StanceRow dive{
      .seconds = 4,
      .controls = StanceControls::OnlyButton,
      .button = BUTTON::MOVE,
      .layer = "Water",
      .pose = {.kind = StancePose::Kind::Overlay, .clip = "skill02", .next = "skill02b"},
      .end_pose = StanceEndPose::ClearOverlay};
  return dive;
}

// The dive's row is a function-local static, so it outlives every controller built with it.
LucianController::LucianController(engine::Node& body)
    : HeroController(body, AimRows()), dive_(*this, *this, Dive()) {}

BasePools* LucianController::MarkPool() const { return LucianPools::Instance(); }

void LucianController::OnStartPressSkill(SKILL skill) {
  aim_.Press(skill);
  // Skill B starts out aimed along his facing, before any drag.
  if (skill == SKILL::SKILL_B) SetAimDirection(Facing());
}

void LucianController::OnActionSkill(SKILL skill) {
  if (skill == SKILL::SKILL_A) _aimingSkill = true;
  aim_.Release(skill);
}

void LucianController::DoSkillA() {
  dive_.Begin();
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_A);
}

void LucianController::DoSkillB() {
  if (MyAnim) MyAnim->AddStableAnimation("skill03_new", false, true);
  // Only moving stays on until the hand-back step below.
  EnableController(BUTTON::MOVE);
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_B);
  std::vector<CastTimeline::Step> steps;
  // The waves leave at 0, 0.5 and 1 s, and each reads his place as it fires.
  for (int wave = 1; wave <= LucianGun::kWaves; ++wave)
    steps.push_back({.at = (wave - 1) * kWaveGap, .act = [this, wave] {
                       if (MyGuns) LucianGun::FireWave(*MyGuns, wave, Transform().WorldPosition());
                     }});
  // At 3 * 0.5 = 1.5 s, half a second after the last wave.
  steps.push_back(HandBackAt(LucianGun::kWaves * kWaveGap));
  Cast(std::move(steps));
}

}  // namespace Ravok::Controller
