/*
 * Fires the turret's shells and turns its barrel, and packs each shot into a snapshot that a peer
 * can recognise and replay. The caster aims the turret where it stands; a peer's replay moves it
 * first and then takes the same path.
 */
#include "match/heroes/junkrat/junkrat_cannon.h"

#include "engine/anim/skeleton_view.h"
#include "engine/scene/world_pose.h"
#include "match/character/anim_ctrl.h"
#include "match/heroes/common/match_sound.h"
#include "match/heroes/junkrat/junkrat_gun.h"
#include "match/rules/volley.h"

namespace Ravok::Controller {

JunkratCannon::JunkratCannon(engine::Node& turret, BasePools& pool, const JunkratGun& gun)
    : Companion(turret, pool), shell_(gun.SkillBBullet), layer_(gun.BulletLayer()) {}

JunkratCannon::~JunkratCannon() = default;

void JunkratCannon::CannonAttack(engine::Vec2 direction) {
  // Only the heading counts, so an aim of (3, 4) fires along (0.6, 0.8). PointFire() is read
  // before the pivot turns below.
  JunkratGun::Shoot(EnumDefine::ObjectName::BULLET_NORMAL, PointFire(), match::Normalised(direction), shell_,
                    layer_, BaseBullets::BULLET::SKILL_B);
  PlayMatchSound(EnumDefine::LobbySound::JUNKRAT_CANNON_SHOT);
  if (engine::Node* pivot = AimPivot()) engine::SetWorldRight(*pivot, match::Normalised(direction));
  auto* skeleton = SkeletonRoot() ? SkeletonRoot()->GetComponent<engine::SkeletonView>() : nullptr;
  // The kick is played only if the rig has the clip; a turret without it still fires.
  if (Anim() && skeleton && skeleton->GetSkeleton().GetRig() &&
      skeleton->GetSkeleton().GetRig()->FindAnimation(kKick))
    Anim()->AddStableAnimation(kKick, false, true);
}

void JunkratCannon::CannonAttack(engine::Vec2 direction, engine::Vec2 position) {
  // The move comes first, since the shot reads its fire point from where the turret now stands.
  if (HasSceneObject()) Transform().SetWorldPosition(position);
  CannonAttack(direction);
}

engine::Vec2 JunkratCannon::GetPositionCannon() const {
  if (engine::Node* pivot = AimPivot()) return pivot->WorldPosition();
  return HasSceneObject() ? Transform().WorldPosition() : engine::Vec2{};
}

// The aim is passed at full length, as CannonAttack normalises it on the peer's side. The last
// value is the turret's own place, or zero once its object is gone.
CharactersRequest JunkratCannon::Shot(engine::Vec2 hero, engine::Vec2 aim) const {
  return ShotSnapshot(STATE::NONE, ACTION::CANNON_SHOOT, hero, aim,
                      HasSceneObject() ? Transform().WorldPosition() : engine::Vec2{});
}

bool JunkratCannon::Intercepts(const CharactersRequest& snapshot) {
  return snapshot.Action == static_cast<uint8_t>(ACTION::CANNON_SHOOT);
}

}  // namespace Ravok::Controller
