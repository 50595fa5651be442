/*
 * Sets how the two aiming sticks behave and sends the bull along his facing instead of the stick's
 * direction.
 */
#include "match/heroes/graves/graves_controller.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

const std::array<SkillAimRow, 2>& GravesController::AimRows() {
  // Neither row turns buttons off, and HandBackControls relies on that: it gives none back.
  static const std::array<SkillAimRow, 2> rows = {
      SkillAimRow{.mark = MarkKind::Line,
                  .mark_key = Key::MARK_SKILL_A,
                  .limits_buttons = false,
                  .action = ACTION::SKILL1,
                  .resets_shot_clock = false,
                  .cancel_on_release = true,
                  .drag_takes_mark = false},
      SkillAimRow{.mark = MarkKind::None,
                  .limits_buttons = false,
                  .action = ACTION::SKILL2,
                  .resets_shot_clock = false,
                  .turns_pivot = false,
                  .cancel_on_release = true},
  };
  return rows;
}

void GravesController::DoSkillB() {
  // The point passed is his own; the gun adds the step ahead.
  if (MyGuns) MyGuns->DoSkillB(Transform().WorldPosition(), Facing());
}

}  // namespace Ravok::Controller
