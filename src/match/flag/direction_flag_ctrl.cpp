/*
 * Each frame the pointer object is moved onto the followed player and its arrow child is turned
 * towards a flag position that stays fixed until the next SetObject. OnCreate shows the object and
 * looks up the arrow; OnDestroyed only hides it, so the same scene object can serve a later
 * entity.
 */
#include "match/flag/direction_flag_ctrl.h"

#include <cmath>
#include <numbers>

#include "engine/scene/node.h"
#include "engine/scene/world_pose.h"
#include "match/world/entities_mgr.h"

namespace Ravok::Controller {

DirectionFlagCtrl::DirectionFlagCtrl(engine::Node& pointer) : BaseCtrl(pointer) {}

void DirectionFlagCtrl::OnCreate() {
  SceneObject().SetActive(true);
  _direction = SceneObject().Find("Arrow");
}

void DirectionFlagCtrl::SetObject(engine::Node* player, engine::Vec2 flag) {
  _mainPlayer = player;
  _flagPosition = flag;
}

void DirectionFlagCtrl::Remove() {
  if (auto* world = EntitiesMgr::Instance()) {
    world->RemoveEntity(*this);
  } else {
    Destroy();
  }
}

void DirectionFlagCtrl::OnDestroyed() {
  if (HasSceneObject()) SceneObject().SetActive(false);
}

void DirectionFlagCtrl::OnUpdate() {
  if (!HasSceneObject()) return;
  // Idle without a player: nothing to point from, so nothing shows.
  if (_direction) _direction->SetActive(static_cast<bool>(_mainPlayer));
  if (!_mainPlayer) return;
  const engine::Vec2 from = _mainPlayer->WorldPosition();
  SceneObject().SetLocalPosition(from + kRideOffset);
  const engine::Vec2 to = _flagPosition - from;
  // The pointer has already moved by now, so near the flag only the turn is skipped. The angle is
  // taken from the player's own position, without kRideOffset: a flag 5 units straight up gives
  // atan2(5, 0), 90 degrees.
  if (std::hypot(to.x, to.y) <= kNearDistance || !_direction) return;
  engine::SetWorldAngle(*_direction, static_cast<float>(std::atan2(to.y, to.x) * 180 / std::numbers::pi));
}

float DirectionFlagCtrl::ArrowAngle() const { return _direction ? engine::WorldAngle(*_direction) : 0; }

}  // namespace Ravok::Controller
