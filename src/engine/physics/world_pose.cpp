/*
 * Converts between a node's local rotation and its world angle, using the world matrix's up axis.
 */
#include "engine/physics/world_pose.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Turned by 90 degrees, up is (-1, 0), and atan2(1, 0) gives 90 back.
float AngleOf(const Affine& m) { return std::atan2(-m.c, m.d) * kDegrees; }

}  // namespace

float WorldAngle(const Node& node) { return AngleOf(node.WorldMatrix()); }

void SetWorldAngle(Node& node, float degrees) {
  const Node* parent = node.Parent();
  if (!parent) {
    node.SetRotation(degrees);
    return;
  }
  Affine m = parent->WorldMatrix();
  // For 50 degrees under a parent at 30: 20, or -20 when mirrored.
  float parent_angle = AngleOf(m);
  // Under a mirrored parent a child's turn shows reversed.
  node.SetRotation(m.Determinant() < 0 ? parent_angle - degrees : degrees - parent_angle);
}

Vec2 WorldUp(const Node& node) {
  Vec2 up = node.WorldMatrix().ApplyVector({0, 1});
  float length = up.Length();
  return length > 0 ? up / length : Vec2{0, 1};
}

}  // namespace engine
