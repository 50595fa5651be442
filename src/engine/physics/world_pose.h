#pragma once
// A node's world turn, read from its up axis so that a node mirrored left to
// right (scale x < 0) keeps its angle instead of reading as half a turn.
#include "engine/scene/math.h"
#include "engine/scene/node.h"

namespace engine {

// Degrees, counter-clockwise.
float WorldAngle(const Node& node);
// Turns the node so that WorldAngle gives `degrees`.
void SetWorldAngle(Node& node, float degrees);
// The node's world up axis, unit length ((0, 1) when it is collapsed).
Vec2 WorldUp(const Node& node);

}  // namespace engine
