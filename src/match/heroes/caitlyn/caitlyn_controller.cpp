/*
 * Turns the local player's skill input into animations, gun calls and the moment the controls
 * return. Both skills end in ThenHandBack, which runs a last step after a delay: for the rocket
 * that is only the reset, since the base DoSkillA has run at once, while for the ward it is the
 * gun call itself.
 */
#include "match/heroes/caitlyn/caitlyn_controller.h"

#include "match/heroes/common/cast_timeline.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

const std::array<SkillAimRow, 2>& CaitlynController::AimRows() {
  static const std::array<SkillAimRow, 2> rows = {
      SkillAimRow{.mark_key = Key::MARK_SKILL_A, .prepare = ACTION::PREPARE_SKILL1, .action = ACTION::SKILL1},
      SkillAimRow{.mark = MarkKind::None,
                  .prepare = ACTION::PREPARE_SKILL2,
                  .action = ACTION::SKILL2,
                  .turns_pivot = false},
  };
  return rows;
}

void CaitlynController::PrepareSkillA() {
  _aimingSkill = true;  // the wind-up holds the base track
  if (MyAnim) MyAnim->PlayNewStableAnimation(CaitlynCast::kChargeA, false, CaitlynCast::kHoldA);
}

void CaitlynController::DoSkillA() {
  if (MyAnim) MyAnim->AddStableAnimation(CaitlynCast::kShotA, false, true);
  MyPlayerCtrl::DoSkillA();
  ThenHandBack(CaitlynCast::kRocketRecovery, [this] { ResetAttack(); });
}

void CaitlynController::DoSkillB() {
  _aimingSkill = true;
  if (MyAnim) MyAnim->PlayNewStableAnimation(CaitlynCast::kCallB, false);
  _isAiming = true;
  ThenHandBack(CaitlynCast::kWardDelay, [this] {
    // Position and facing are read when the delay ends, so the ward goes by where she stands then,
    // not where she called it.
    if (MyGuns) MyGuns->DoSkillB(Transform().WorldPosition(), Facing());
    ResetAttack();
  });
}

void CaitlynController::ThenHandBack(double seconds, std::function<void()> act) {
  Cast({{.at = seconds, .act = std::move(act), .hand_back = [this] { EnableController(true); }}});
}

}  // namespace Ravok::Controller
