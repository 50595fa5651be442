#pragma once
// The aim mark of a skill that lands on the ground line: a pooled object
// that stands where the skill will come down, the hero's feet moved along
// the stick's x by the skill's range (its height stays the hero's). Only
// the stick's x counts: held straight up, the mark is at the hero.
#include "engine/scene/math.h"
#include "engine/scene/node.h"

namespace Ravok::Controller {

struct GroundPoint {
  // Where the mark stands for a hero at `feet` and a stick leaning `stick_x`.
  static engine::Vec2 At(engine::Vec2 feet, float stick_x, float range);
  // Puts the mark there, upright.
  static void Place(engine::Node& mark, engine::Vec2 at);
};

}  // namespace Ravok::Controller
