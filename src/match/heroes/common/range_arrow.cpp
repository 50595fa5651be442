/*
 * Sizes a range arrow through the mark itself but turns only its first child.
 */
#include "match/heroes/common/range_arrow.h"

#include "engine/scene/world_pose.h"

namespace Ravok::Controller {

// A range of 5 gives 5 / 1.25 = scale 4.
void RangeArrow::Size(engine::Node& mark, float range) { mark.SetScale(range / kLength); }

void RangeArrow::Point(engine::Node& mark, engine::Vec2 at, engine::Vec2 direction) {
  mark.SetWorldPosition(at);
  if (mark.ChildCount() > 0) engine::SetWorldUp(mark.Child(0), direction);
}

}  // namespace Ravok::Controller
