/*
 * Runs both skills in two stages. A press goes to aim_ and plays the wind-up on the overlay; the
 * cast then fires through the base skill, swaps the wind-up for the shot pose and ends with
 * OnCancelSkill.
 */
#include "match/heroes/ezreal/ezreal_controller.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

const std::array<SkillAimRow, 2>& EzrealController::AimRows() {
  // Both skills show the one range arrow he has, each at its own range.
  static const std::array<SkillAimRow, 2> rows = {
      SkillAimRow{.mark_key = Key::MARK_SKILL_B,
                  .prepare = ACTION::PREPARE_SKILL1,
                  .action = ACTION::SKILL1,
                  .resets_shot_clock = false,
                  .press_turns_pivot = true},
      SkillAimRow{.mark_key = Key::MARK_SKILL_B,
                  .prepare = ACTION::PREPARE_SKILL2,
                  .action = ACTION::SKILL2,
                  .resets_shot_clock = false,
                  .press_turns_pivot = true},
  };
  return rows;
}

void EzrealController::OnStartPressSkill(SKILL skill) {
  aim_.Press(skill);
  // The aim is already pressed here, so a hero without an animation loses only the pose.
  if (!MyAnim) return;
  // Skill B names no next clip, so its wind-up holds where it ends, while skill A's goes on into a
  // looping hold.
  if (skill == SKILL::SKILL_B)
    MyAnim->AddStableAnimation(EzrealPoses::kChargeB, false, false);
  else
    MyAnim->AddStableAnimation(EzrealPoses::kChargeA, false, EzrealPoses::kHoldA);
}

void EzrealController::DoSkillA() {
  MyPlayerCtrl::DoSkillA();
  if (MyAnim) MyAnim->AddStableAnimation(EzrealPoses::kShotA, false, true);
  OnCancelSkill();
}

void EzrealController::DoSkillB() {
  MyPlayerCtrl::DoSkillB();
  if (MyAnim) MyAnim->AddStableAnimation(EzrealPoses::kShotB, false, true);
  OnCancelSkill();
}

}  // namespace Ravok::Controller
