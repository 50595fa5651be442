/*
 * Drives one skill stick from press to release or cancel, with the skill's row choosing each step.
 * Press clears the old mark, takes a new one and prepares the hero; Drag turns the hero, the pivot
 * and the mark with the stick; Release sends the action. All of them share mark_ and mark_pool_,
 * which TakeMark fills and DisableMark empties.
 */
#include "match/heroes/common/skill_aim.h"

#include "engine/scene/world_pose.h"
#include "match/heroes/common/arc_preview.h"
#include "match/heroes/common/ground_point.h"
#include "match/heroes/common/line_mark.h"
#include "match/heroes/common/range_arrow.h"
#include "match/rules/arc.h"
#include "match/rules/volley.h"
#include "match/world/base_pools.h"

namespace Ravok::Controller {

engine::Node* SkillAim::TakeMark(EnumDefine::SKILL skill) {
  const SkillAimRow& row = Row(skill);
  if (row.mark == MarkKind::None) return nullptr;
  BasePools* pool = host_->MarkPool();
  engine::Node* mark = pool ? pool->GetObject(row.mark_key) : nullptr;
  if (!mark) return nullptr;  // the pool is still filling: no mark this time
  // Overwrites the handle without returning an earlier mark, so callers must hold none: Press
  // disables first, and Drag calls only when no mark is shown.
  mark_ = mark;
  mark_pool_ = pool;
  return mark;
}

void SkillAim::Press(EnumDefine::SKILL skill) {
  const SkillAimRow& row = Row(skill);
  engine::Vec2 facing = host_->HeroFacing();
  // Gives a press released without a drag a direction to use.
  if (row.press_sets_direction) host_->SetSkillDirection(facing);
  if (row.resets_shot_clock) host_->ResetShotClock();
  DisableMark();
  engine::Node* pivot = host_->HeroAimPivot();
  if (pivot && row.press_turns_pivot) engine::SetWorldUp(*pivot, facing);
  engine::Node* mark = TakeMark(skill);
  if (mark && row.mark == MarkKind::Line && pivot) mark->SetWorldPosition(pivot->WorldPosition());
  // A ground point gets no place here; the first drag puts it down.
  if (mark && row.mark == MarkKind::RangeArrow) {
    RangeArrow::Size(*mark, host_->SkillRange(skill));
    if (pivot) RangeArrow::Point(*mark, pivot->WorldPosition(), facing);
  } else if (mark && pivot && row.mark == MarkKind::ArcPreview) {
    mark->SetWorldPosition(pivot->WorldPosition());
  }
  if (row.limits_buttons) host_->LimitButtons(skill);
  if (row.prepare != BaseCharacters::ACTION::NONE) host_->SetAction(row.prepare);
}

void SkillAim::Drag(EnumDefine::SKILL skill, engine::Vec2 direction) {
  const SkillAimRow& row = Row(skill);
  // Strictly beyond the threshold: a lean of 0.05, or of exactly 0.1, keeps the present facing.
  if (direction.x > kTurnThreshold)
    host_->FaceRight(true);
  else if (direction.x < -kTurnThreshold)
    host_->FaceRight(false);
  if (row.drag_sets_direction) host_->SetSkillDirection(direction);
  if (row.sets_aiming) host_->SetAiming();
  engine::Node* mark = mark_ ? mark_.Get() : nullptr;
  // A drag without a press takes one, unscaled, unless the row says not.
  if (!mark && row.mark != MarkKind::Unplaced && row.drag_takes_mark) mark = TakeMark(skill);
  if (mark && row.mark == MarkKind::GroundPoint)
    GroundPoint::Place(*mark, GroundPoint::At(host_->HeroPosition(), direction.x, host_->SkillRange(skill)));
  engine::Node* pivot = host_->HeroAimPivot();
  if (row.mark == MarkKind::ArcPreview) {
    // The signed lean sets side and reach: x = -0.5 with range 8 gives -4, a lob landing four
    // units to the left at the gun tip's height.
    match::Arc arc =
        match::LevelArc(host_->HeroGunTip(), direction.x * host_->SkillRange(skill), row.arc_peak);
    if (mark) ArcPreview::Show(*mark, arc);
    // The pivot follows the line from the gun tip to the lob's middle, not the stick, hence the
    // return before the shared pivot code.
    if (pivot && row.turns_pivot) engine::SetWorldUp(*pivot, match::Normalised(arc.middle - arc.start));
    return;
  }
  if (!pivot) return;
  if (row.turns_pivot) engine::SetWorldUp(*pivot, direction);
  if (mark && row.mark == MarkKind::RangeArrow) RangeArrow::Point(*mark, pivot->WorldPosition(), direction);
  if (mark && row.mark == MarkKind::Line) LineMark::Point(*mark, pivot->WorldPosition(), direction);
}

void SkillAim::Release(EnumDefine::SKILL skill) {
  const SkillAimRow& row = Row(skill);
  // The direction is not set here: the skill uses what the last press or drag left.
  host_->SetAction(row.action);
  DisableMark();
  if (row.cancel_on_release) host_->HandBackControls();
}

void SkillAim::Cancel() {
  DisableMark();
  host_->HandBackControls();
}

void SkillAim::DisableMark() {
  // The mark goes back to the pool it came from, not to whatever MarkPool gives now. Both handles
  // are then cleared, so a second call does nothing.
  if (mark_ && mark_pool_) mark_pool_->TakeOffToPool(*mark_);
  mark_.Reset();
  mark_pool_.Reset();
}

}  // namespace Ravok::Controller
