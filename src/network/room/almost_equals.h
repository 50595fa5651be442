#pragma once
// Near-equality of synchronised values: vectors whose difference is short,
// rotations a small angle apart, floats close together, and arrays of values
// pairwise so. Used to skip sending what has not really changed.
#include <optional>
#include <vector>

#include "network/wire/value.h"
#include "network/wire/vector.h"

namespace Network {

struct Vector2 {
  float x = 0;
  float y = 0;
};

struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;
};

struct SyncPrecision {
  static constexpr float kVector = 0.000099F;  // squared length of the difference
  static constexpr float kQuaternion = 1.0F;   // degrees
  static constexpr float kFloat = 0.01F;
};

struct Extensions {
  static bool AlmostEquals(TarvicHive::Model::Vector a, TarvicHive::Model::Vector b,
                           float precision = SyncPrecision::kVector);
  static bool AlmostEquals(Vector2 a, Vector2 b, float precision = SyncPrecision::kVector);
  static bool AlmostEquals(Quaternion a, Quaternion b, float degrees = SyncPrecision::kQuaternion);
  static bool AlmostEquals(float a, float b, float precision = SyncPrecision::kFloat);
  // Both absent or equal; floats, and the room layer's vectors (86, 87) and
  // rotations (81), within the room layer's synchronisation precisions.
  static bool AlmostEquals(const wire::Value& a, const wire::Value& b);
  // Both absent, or of one length with every pair near-equal.
  static bool AlmostEquals(const std::optional<std::vector<wire::Value>>& a,
                           const std::optional<std::vector<wire::Value>>& b);
};

}  // namespace Network
