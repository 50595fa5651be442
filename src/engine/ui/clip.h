#pragma once
// Hit testing under masks: whether a point is inside the rectangle of every
// enabled RectMask on `node` and its ancestors, so that a press on a row
// scrolled out of its list's view does not reach it. A mask collapsed to a
// scale of 0 shows nothing, so nothing inside it is hit.
#include "engine/scene/math.h"

namespace engine {

class Node;

bool InsideMasks(const Node& node, Vec2 world_point);

}  // namespace engine
