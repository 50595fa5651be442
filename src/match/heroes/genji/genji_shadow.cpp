/*
 * Plays the owner's recorded frames back on the clone. SetUp empties the queue and restarts the
 * timer, AttachNode appends a frame, and OnUpdate takes one off per update once the lag has
 * passed. ShadowAttack bypasses the queue and acts at once.
 */
#include "match/heroes/genji/genji_shadow.h"

#include <cmath>

#include "engine/scene/clock.h"
#include "framework/data/string_define.h"
#include "match/heroes/genji/genji_pools.h"
#include "match/world/entities_mgr.h"

namespace Ravok::Controller {

using Anim = StringDefine::Animation;

std::shared_ptr<GenjiShadow> GenjiShadow::Take() {
  EntitiesMgr* world = EntitiesMgr::Instance();
  GenjiPools* pool = GenjiPools::Instance();
  if (!world || !pool) return nullptr;
  return world->GetBullet<GenjiShadow>(pool, EnumDefine::ObjectName::BULLET_SKILL_B);
}

void GenjiShadow::SetUp(engine::Vec2 offset, engine::Node& root, BaseGuns& gun,
                        std::weak_ptr<const void> owner_life) {
  engine::Vec2 at = root.WorldPosition();
  // An owner at x 5 facing (1, 0) puts the clone at x 4.
  SceneObject().SetWorldPosition({at.x - offset.x, at.y - offset.y});
  Face(offset);
  Attach(root, gun, std::move(owner_life));
  // A reused clone may still hold frames from an earlier life, which would be replayed here.
  _nodes.clear();
  _timeDelay = 0;
  Play(Anim::IDLE, true);
}

void GenjiShadow::AttachNode(engine::Vec2 position, engine::Vec2 rotation, engine::Vec2 velocity, bool move) {
  _nodes.push_back({position, rotation, velocity, move});
}

void GenjiShadow::ShadowAttack(engine::Vec2 direction) {
  if (!Fire(direction)) return;
  if (AnimCtrl* anim = Anim()) anim->AddStableAnimation(Anim::TRACK2_HIT, false, true);
}

engine::Vec2 GenjiShadow::GetPositionDirection() const {
  if (engine::Node* pivot = AimPivot()) return pivot->WorldPosition();
  return SceneObject().WorldPosition();
}

void GenjiShadow::OnUpdate() {
  _timeDelay += engine::Clock::Current().DeltaTime();
  // The timer is not reset after the lag, so from then on one node leaves per update. The delay is
  // kept by the nodes already waiting: about 30 at 60 updates a second.
  if (_nodes.empty() || _timeDelay <= kLagSeconds) return;
  Node node = _nodes.front();
  _nodes.pop_front();
  engine::Node& self = SceneObject();
  engine::Vec2 at = self.WorldPosition();
  engine::Node* owner = Owner();
  float from_owner = owner ? std::abs(at.x - owner->WorldPosition().x) : 0;
  // With the clone at x 0, the owner at 3 and the node at 2 facing (1, 0), both gaps exceed 1 and
  // the clone lands at x 1. With the node at 0.5 it only takes the height. Without an owner the
  // gap counts as 0, so it never jumps.
  if (from_owner > kJumpGap && std::abs(at.x - node.Position.x) > kJumpGap) {
    self.SetWorldPosition({node.Position.x - node.Rotation.x, node.Position.y - node.Rotation.y});
    Play(Anim::RUN, true);
  } else {
    self.SetWorldPosition({at.x, node.Position.y});
  }
  Face(node.Rotation);
  // Comes after the move so that a rise, a fall or standing still replaces the run clip; a level,
  // moving node leaves the current clip playing.
  if (node.Velocity.y > kRiseSpeed)
    Play(Anim::JUMP_UP, false);
  else if (node.Velocity.y < -kRiseSpeed)
    Play(Anim::JUMP_DOWN, false);
  else if (!node.IsMove)
    Play(Anim::IDLE, true);
}

void GenjiShadow::Play(std::string_view animation, bool loop) {
  if (AnimCtrl* anim = Anim()) anim->PlayNewStableAnimation(animation, loop);
}

}  // namespace Ravok::Controller
