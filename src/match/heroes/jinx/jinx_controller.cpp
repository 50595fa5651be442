/*
 * Gives both skills an arc preview and controls when the buttons go and return. Each prepare
 * narrows the controls to its own skill and marks him as aiming; OnActionSkill then handles the
 * release, where skill B also gets a pose and a timed recovery.
 */
#include "match/heroes/jinx/jinx_controller.h"

#include "framework/data/string_define.h"
#include "match/character/anim_ctrl.h"
#include "match/heroes/jinx/jinx_bullet.h"
#include "match/heroes/jinx/jinx_pools.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;
using Animation = StringDefine::Animation;

const std::array<SkillAimRow, 2>& JinxController::AimRows() {
  // The peaks are the constants the bullet throws with, so the preview keeps the height of the
  // real flight. Both skills share one mark.
  static const std::array<SkillAimRow, 2> rows = {
      SkillAimRow{.mark = MarkKind::ArcPreview,
                  .mark_key = Key::MARK_SKILL_B,
                  .limits_buttons = false,  // the prepare does it
                  .prepare = ACTION::PREPARE_SKILL1,
                  .action = ACTION::SKILL1,
                  .resets_shot_clock = false,
                  .cancel_on_release = true,
                  .arc_peak = JinxBullet::kMinePeak},
      SkillAimRow{.mark = MarkKind::ArcPreview,
                  .mark_key = Key::MARK_SKILL_B,
                  .limits_buttons = false,
                  .prepare = ACTION::PREPARE_SKILL2,
                  .action = ACTION::SKILL2,
                  .resets_shot_clock = false,
                  .press_turns_pivot = true,
                  .arc_peak = JinxBullet::kRocketPeak},
  };
  return rows;
}

BasePools* JinxController::MarkPool() const { return JinxPools::Instance(); }

void JinxController::OnActionSkill(SKILL skill) {
  // The release runs for either skill; skill A needs nothing more here.
  aim_.Release(skill);
  if (skill != SKILL::SKILL_B) return;
  if (MyAnim) MyAnim->AddStableAnimation(Animation::TRACK_ULTI, false, true);
  // PrepareSkillB cut the controls, so this schedules their return after the recovery.
  Cast({HandBackAt(kSkillBRecovery)});
}

void JinxController::PrepareSkillA() {
  _aimingSkill = true;
  EnableController(BUTTON::SKILL_A);
}

void JinxController::PrepareSkillB() {
  // Loops while he aims, until the release adds the throwing pose.
  if (MyAnim) MyAnim->PlayNewStableAnimation(Animation::IDLE2, true);
  EnableController(BUTTON::SKILL_B);
  _aimingSkill = true;
}

}  // namespace Ravok::Controller
