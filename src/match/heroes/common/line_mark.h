#pragma once
// The aim mark of a shot that flies its whole line: a pooled object drawn
// along its own right axis, shown at its own size whatever the skill's
// range. It stands at the hero's aim pivot and turns with the stick.
#include "engine/scene/math.h"
#include "engine/scene/node.h"

namespace Ravok::Controller {

struct LineMark {
  // Puts the mark at `at` with its line along `direction`; a zero
  // direction leaves the line as it was.
  static void Point(engine::Node& mark, engine::Vec2 at, engine::Vec2 direction);
};

}  // namespace Ravok::Controller
