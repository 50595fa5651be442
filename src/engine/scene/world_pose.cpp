/*
 * Reads a node's angle, axes and mirror from its world matrix, and sets them by changing its local
 * rotation and scale. The two axis setters reduce their vector to an angle and hand it to
 * SetWorldAngle, which takes the parent's turn out of it; SetWorldRight settles the mirror first.
 */
#include "engine/scene/world_pose.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Reads the turn from where the up axis lands: a quarter turn sends it to (-1, 0), so c = -1 and d
// = 0 give atan2(1, 0), 90 degrees.
float AngleOf(const Affine& m) { return std::atan2(-m.c, m.d) * kDegrees; }

Vec2 Unit(Vec2 v, Vec2 fallback) {
  float length = v.Length();
  return length > 0 && std::isfinite(length) ? v / length : fallback;
}

bool ParentMirrored(const Node& node) {
  const Node* parent = node.Parent();
  return parent && parent->WorldMatrix().Determinant() < 0;
}

}  // namespace

float WorldAngle(const Node& node) { return AngleOf(node.WorldMatrix()); }

void SetWorldAngle(Node& node, float degrees) {
  const Node* parent = node.Parent();
  if (!parent) {
    node.SetRotation(degrees);
    return;
  }
  Affine m = parent->WorldMatrix();
  float parent_angle = AngleOf(m);
  // Under a mirrored parent a child's turn shows reversed.
  node.SetRotation(m.Determinant() < 0 ? parent_angle - degrees : degrees - parent_angle);
}

Vec2 WorldRight(const Node& node) { return Unit(node.WorldMatrix().ApplyVector({1, 0}), {1, 0}); }

Vec2 WorldUp(const Node& node) { return Unit(node.WorldMatrix().ApplyVector({0, 1}), {0, 1}); }

bool IsMirrored(const Node& node) { return node.WorldMatrix().Determinant() < 0; }

void SetWorldRight(Node& node, Vec2 right) {
  if (!(right.Length() > 0) || !std::isfinite(right.x) || !std::isfinite(right.y)) return;
  bool mirrored = right.x < 0;
  // The local mirror that gives the wanted one in the world.
  Vec2 scale = node.Scale();
  // Two mirrors cancel: to face left under a mirrored parent, the node's own scale x must be
  // positive.
  bool local_mirror = mirrored != ParentMirrored(node);
  if ((scale.x < 0) != local_mirror) node.SetScale({-scale.x, scale.y});
  // A mirrored right axis is the unmirrored one reversed.
  Vec2 unmirrored = mirrored ? right * -1.0f : right;
  // For (-1, 1) the reversed axis is (1, -1), a turn of -45 degrees on top of the mirror.
  SetWorldAngle(node, std::atan2(unmirrored.y, unmirrored.x) * kDegrees);
}

void SetWorldUp(Node& node, Vec2 up) {
  if (!(up.Length() > 0) || !std::isfinite(up.x) || !std::isfinite(up.y)) return;
  SetWorldAngle(node, std::atan2(-up.x, up.y) * kDegrees);
}

}  // namespace engine
