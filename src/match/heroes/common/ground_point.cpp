/*
 * Computes the landing point from feet, stick and range, and stands the mark there with its right
 * axis along world +x, whatever turn it had before.
 */
#include "match/heroes/common/ground_point.h"

#include "engine/scene/world_pose.h"
#include "match/rules/sky_drop.h"

namespace Ravok::Controller {

engine::Vec2 GroundPoint::At(engine::Vec2 feet, float stick_x, float range) {
  return {match::DropPointX(feet.x, stick_x, range), feet.y};
}

void GroundPoint::Place(engine::Node& mark, engine::Vec2 at) {
  mark.SetWorldPosition(at);
  engine::SetWorldRight(mark, {1, 0});
}

}  // namespace Ravok::Controller
