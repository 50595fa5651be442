#include "match/heroes/common/line_mark.h"

#include "engine/scene/world_pose.h"

namespace Ravok::Controller {

void LineMark::Point(engine::Node& mark, engine::Vec2 at, engine::Vec2 direction) {
  mark.SetWorldPosition(at);
  engine::SetWorldRight(mark, direction);  // a zero direction changes nothing
}

}  // namespace Ravok::Controller
