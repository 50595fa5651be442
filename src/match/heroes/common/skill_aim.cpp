#include "match/heroes/common/skill_aim.h"

#include "engine/scene/world_pose.h"
#include "match/heroes/common/ground_point.h"
#include "match/heroes/common/range_arrow.h"
#include "match/world/base_pools.h"

namespace Ravok::Controller {

engine::Node* SkillAim::TakeMark(EnumDefine::SKILL skill) {
  const SkillAimRow& row = Row(skill);
  if (row.mark == MarkKind::None) return nullptr;
  BasePools* pool = host_->MarkPool();
  engine::Node* mark = pool ? pool->GetObject(row.mark_key) : nullptr;
  if (!mark) return nullptr;  // the pool is still filling: no mark this time
  mark_ = mark;
  mark_pool_ = pool;
  return mark;
}

void SkillAim::Press(EnumDefine::SKILL skill) {
  const SkillAimRow& row = Row(skill);
  engine::Vec2 facing = host_->HeroFacing();
  host_->SetSkillDirection(facing);
  if (row.resets_shot_clock) host_->ResetShotClock();
  DisableMark();
  engine::Node* mark = TakeMark(skill);
  if (mark && row.mark == MarkKind::RangeArrow) {
    RangeArrow::Size(*mark, host_->SkillRange(skill));
    if (engine::Node* pivot = host_->HeroAimPivot()) RangeArrow::Point(*mark, pivot->WorldPosition(), facing);
  }
  if (row.limits_buttons) host_->LimitButtons(skill);
  if (row.prepare != BaseCharacters::ACTION::NONE) host_->SetAction(row.prepare);
}

void SkillAim::Drag(EnumDefine::SKILL skill, engine::Vec2 direction) {
  const SkillAimRow& row = Row(skill);
  if (direction.x > kTurnThreshold)
    host_->FaceRight(true);
  else if (direction.x < -kTurnThreshold)
    host_->FaceRight(false);
  host_->SetSkillDirection(direction);
  if (row.sets_aiming) host_->SetAiming();
  engine::Node* mark = mark_ ? mark_.Get() : nullptr;
  if (!mark && row.mark != MarkKind::Unplaced) mark = TakeMark(skill);  // a drag without a press: unscaled
  if (mark && row.mark == MarkKind::GroundPoint)
    GroundPoint::Place(*mark, GroundPoint::At(host_->HeroPosition(), direction.x, host_->SkillRange(skill)));
  engine::Node* pivot = host_->HeroAimPivot();
  if (!pivot) return;
  if (row.turns_pivot) engine::SetWorldUp(*pivot, direction);
  if (mark && row.mark == MarkKind::RangeArrow) RangeArrow::Point(*mark, pivot->WorldPosition(), direction);
}

void SkillAim::Release(EnumDefine::SKILL skill) {
  const SkillAimRow& row = Row(skill);
  host_->SetAction(row.action);
  DisableMark();
  if (row.cancel_on_release) host_->HandBackControls();
}

void SkillAim::Cancel() {
  DisableMark();
  host_->HandBackControls();
}

void SkillAim::DisableMark() {
  if (mark_ && mark_pool_) mark_pool_->TakeOffToPool(*mark_);
  mark_.Reset();
  mark_pool_.Reset();
}

}  // namespace Ravok::Controller
