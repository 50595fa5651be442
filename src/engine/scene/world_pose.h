#pragma once
// A node's turn and facing in the world. The world is flat, so a node's pose
// is a turn about the view axis plus a mirror: a node "facing left" is
// mirrored left to right (a negative scale x), not turned upside down, and
// its children and probe points mirror with it.
//
// Angles are read from the up axis, so a mirrored node keeps its angle
// instead of reading as half a turn. Axis setters take any length; a zero
// vector leaves the node as it was.
#include "engine/scene/math.h"
#include "engine/scene/node.h"

namespace engine {

// Degrees, counter-clockwise.
float WorldAngle(const Node& node);
// Turns the node so that WorldAngle gives `degrees`; a mirror stays.
void SetWorldAngle(Node& node, float degrees);
// The node's world axes, unit length ((1, 0) and (0, 1) when collapsed).
// A mirrored node's right axis points to its left: (-1, 0) when it faces left.
Vec2 WorldRight(const Node& node);
Vec2 WorldUp(const Node& node);
// Points the right axis along `right`: a right axis with x < 0 mirrors the
// node (facing left) and turns it by the rest, so (-1, 0) is a plain mirror.
void SetWorldRight(Node& node, Vec2 right);
// Turns the node so that its up axis points along `up`, keeping its mirror:
// aiming a gun held by a hero that faces left.
void SetWorldUp(Node& node, Vec2 up);
// Whether the node shows mirrored in the world.
bool IsMirrored(const Node& node);

}  // namespace engine
