#include "network/room/almost_equals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Network {

bool Extensions::AlmostEquals(TarvicHive::Model::Vector a, TarvicHive::Model::Vector b, float precision) {
  return (a - b).Len2() < precision;
}

bool Extensions::AlmostEquals(Vector2 a, Vector2 b, float precision) {
  float dx = a.x - b.x;
  float dy = a.y - b.y;
  return dx * dx + dy * dy < precision;
}

bool Extensions::AlmostEquals(Quaternion a, Quaternion b, float degrees) {
  float dot = std::min(1.0F, std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w));
  float angle = 2.0F * std::acos(dot) * 180.0F / std::numbers::pi_v<float>;
  return angle < degrees;
}

bool Extensions::AlmostEquals(float a, float b, float precision) { return std::abs(a - b) < precision; }

bool Extensions::AlmostEquals(const wire::Value& a, const wire::Value& b) {
  const float* x = a.As<float>();
  const float* y = b.As<float>();
  if (x && y) return AlmostEquals(*x, *y);
  return a == b;
}

bool Extensions::AlmostEquals(const std::optional<std::vector<wire::Value>>& a,
                              const std::optional<std::vector<wire::Value>>& b) {
  if (!a || !b) return !a && !b;
  if (a->size() != b->size()) return false;
  for (std::size_t i = 0; i < a->size(); ++i) {
    if (!AlmostEquals((*a)[i], (*b)[i])) return false;
  }
  return true;
}

}  // namespace Network
