#pragma once
// The roll motion: a body pushed along its heading at its speed every
// frame while the physics' gravity pulls it down, so it rolls along the
// ground and drops off its edges. It has no end of range; a stopped roll
// stays where it is, and one that has fallen below the map is over.
#include "engine/scene/math.h"
#include "engine/scene/node.h"

namespace Ravok::Controller {

struct RollMotion {
  static constexpr float kFloor = -10;  // below this the roll is over

  bool stopped = false;

  // One frame of `seconds`; false once the body is below the floor.
  bool Step(engine::Node& body, engine::Vec2 heading, float speed, float seconds) const;
};

}  // namespace Ravok::Controller
