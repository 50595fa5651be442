/*
 * Moves a pet by its distance to its owner, tested from far to near, with one kind of move a
 * frame. Each branch but the last returns, so a jump, a drift and a climb never add up. The
 * animation is optional, and a pet without a skeleton moves just the same.
 */
#include "match/world/pet_follower.h"

#include <algorithm>

#include "engine/anim/skeleton_view.h"
#include "engine/scene/clock.h"
#include "engine/scene/world_pose.h"
#include "engine/services/random_source.h"

namespace Ravok::Controller {

PetFollower::PetFollower(engine::Node& pet, const std::shared_ptr<BaseCtrl>& owner)
    : BaseCtrl(pet), _player(owner) {
  if (auto* skeleton = pet.GetComponentInChildren<engine::SkeletonView>(true)) _myAnim.emplace(*skeleton);
}

void PetFollower::OnPetSkill() {
  if (_myAnim) _myAnim->AddStableAnimation("skill_active", "skill_end");
}

void PetFollower::OnUpdate() {
  auto owner = _player.lock();
  if (!owner || !owner->HasSceneObject() || !HasSceneObject()) return;
  engine::Node& pet = SceneObject();
  engine::Vec2 at = owner->Transform().WorldPosition();
  engine::Vec2 position = pet.WorldPosition();
  float distance = (at - position).Length();
  // Faces its owner; level with it, it keeps the way it faced.
  if (at.x != position.x) engine::SetWorldRight(pet, {at.x > position.x ? 1.0f : -1.0f, 0});

  if (distance > kJumpDistance) {
    auto& chance = engine::RandomSource::Game();
    // The spot can be up to about 2.33 units away (2 sideways, 1.2 up), beyond the follow
    // distance, so the pet may still drift a little on the next frame.
    pet.SetWorldPosition({at.x + chance.Range(-2.0f, 2.0f), at.y + chance.Range(0.0f, 1.2f)});
    return;
  }
  float delta = engine::Clock::Current().DeltaTime();
  if (distance > kFollowDistance) {
    // The step is a share of the gap, so the pet slows as it nears: 5 units away with a 0.02 s
    // frame, the share is 0.04 and it moves 0.2. The clamp keeps a frame longer than half a second
    // from overshooting the owner.
    float share = std::clamp(2.0f * delta, 0.0f, 1.0f);
    pet.SetWorldPosition(position + (at - position) * share);
    if (_myAnim) _myAnim->PlayNewStableAnimation("move", true);
    return;
  }
  // Climbs straight up and leaves the animation as it was; "idle" starts only once the height is
  // reached.
  if (position.y < at.y + kHoverHeight) {
    pet.SetWorldPosition({position.x, position.y + kClimbSpeed * delta});
    return;
  }
  if (_myAnim) _myAnim->PlayNewStableAnimation("idle", true);
}

}  // namespace Ravok::Controller
