/*
 * Plays Mei's two skills on the local player's side. The aim rows tell the base controller how
 * each button behaves, and the base then calls the skill's method: A starts the timed stance that
 * Block describes, B passes the aim to the gun.
 */
#include "match/heroes/mei/mei_controller.h"

#include "match/heroes/mei/mei_pools.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

const std::array<SkillAimRow, 2>& MeiController::AimRows() {
  // Skill A needs no aim; skill B's mark comes from the pool that MarkPool returns.
  static const std::array<SkillAimRow, 2> rows = {
      SkillAimRow::Unaimed(ACTION::SKILL1),
      SkillAimRow{.mark = MarkKind::GroundPoint,
                  .mark_key = Key::MARK_SKILL_B,
                  .limits_buttons = false,
                  .action = ACTION::SKILL2,
                  .resets_shot_clock = false,
                  .turns_pivot = false,
                  .cancel_on_release = true},
  };
  return rows;
}

const StanceRow& MeiController::Block() {
  static const StanceRow block{
      .seconds = 4,
      .controls = StanceControls::None,
      .protects = true,
      .pose = {.kind = StancePose::Kind::Base, .clip = "t2_dongbang", .next = "t2_dongbang2"},
      .end_pose = StanceEndPose::ClearOverlay};
  return block;
}

// The stance is handed this controller twice, and it keeps the 4 s itself, so DoSkillA only has to
// begin it.
MeiController::MeiController(engine::Node& body)
    : HeroController(body, AimRows()), block_(*this, *this, Block()) {}

BasePools* MeiController::MarkPool() const { return MeiPools::Instance(); }

void MeiController::DoSkillA() {
  block_.Begin();
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_A);
}

void MeiController::DoSkillB() {
  // The icicles fall about the point under her feet, not her gun.
  if (MyGuns) MyGuns->DoSkillB(Transform().WorldPosition(), _directSkill);
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_B);
}

}  // namespace Ravok::Controller
