#include "match/heroes/junkrat/junkrat_cannon.h"

#include "engine/anim/skeleton_view.h"
#include "engine/scene/world_pose.h"
#include "match/character/anim_ctrl.h"
#include "match/heroes/common/match_sound.h"
#include "match/heroes/junkrat/junkrat_gun.h"
#include "match/rules/volley.h"

namespace Ravok::Controller {

JunkratCannon::JunkratCannon(engine::Node& turret, const JunkratGun& gun)
    : BaseCtrl(turret), shell_(gun.SkillBBullet), layer_(gun.BulletLayer()) {
  engine::SkeletonView* skeleton = turret.GetComponentInChildren<engine::SkeletonView>();
  if (!skeleton) return;
  skeleton_ = skeleton;
  engine::Node& holder = skeleton->GetNode();
  if (holder.ChildCount() == 0) return;
  pivot_ = &holder.Child(0);
  if (pivot_->ChildCount() > 0)
    anim_ = std::make_unique<AnimCtrl>(*skeleton, pivot_->Child(0));
  else
    anim_ = std::make_unique<AnimCtrl>(*skeleton);
}

JunkratCannon::~JunkratCannon() = default;

void JunkratCannon::CannonAttack(engine::Vec2 direction) {
  engine::Vec2 tip = anim_ ? anim_->GunTipPoint() : GetPositionCannon();
  JunkratGun::Shoot(EnumDefine::ObjectName::BULLET_NORMAL, tip, match::Normalised(direction), shell_, layer_,
                    BaseBullets::BULLET::SKILL_B);
  PlayMatchSound(EnumDefine::LobbySound::JUNKRAT_CANNON_SHOT);
  if (pivot_) engine::SetWorldRight(*pivot_, match::Normalised(direction));
  if (anim_ && skeleton_ && skeleton_->GetSkeleton().GetRig() &&
      skeleton_->GetSkeleton().GetRig()->FindAnimation(kKick))
    anim_->AddStableAnimation(kKick, false, true);
}

void JunkratCannon::CannonAttack(engine::Vec2 direction, engine::Vec2 position) {
  if (HasSceneObject()) Transform().SetWorldPosition(position);
  CannonAttack(direction);
}

engine::Vec2 JunkratCannon::GetPositionCannon() const {
  if (pivot_) return pivot_->WorldPosition();
  return HasSceneObject() ? Transform().WorldPosition() : engine::Vec2{};
}

}  // namespace Ravok::Controller
