#pragma once
// The aim mark of a straight skill: a pooled object whose first child
// points along its up axis and, at scale 1, reaches 1.25 units, so a mark
// sized for a skill's range is scaled by range / 1.25. It stands at the
// hero's aim pivot and turns with the stick.
#include "engine/scene/math.h"
#include "engine/scene/node.h"

namespace Ravok::Controller {

struct RangeArrow {
  static constexpr float kLength = 1.25f;  // units, at scale 1

  // Scales the mark uniformly so that its arrow reaches `range` units.
  static void Size(engine::Node& mark, float range);
  // Puts the mark at `at` with its arrow along `direction`; a zero
  // direction leaves the arrow as it was.
  static void Point(engine::Node& mark, engine::Vec2 at, engine::Vec2 direction);
};

}  // namespace Ravok::Controller
