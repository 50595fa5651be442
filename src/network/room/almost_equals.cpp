/*
 * Decides whether two synchronised values differ too little to matter. The list overload hands
 * each pair to the value overload, which picks the comparison by type: floats and decodable
 * vectors and rotations go to the typed overloads with the TarvicNetwork precisions, and other
 * values must be exactly equal. Nothing here keeps state. The SyncPrecision defaults serve only
 * callers that use a typed overload directly without a precision.
 */
#include "network/room/almost_equals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "network/room/tarvic_network.h"
#include "network/wire/room_types.h"
#include "network/wire/wire_error.h"

namespace Network {

bool Extensions::AlmostEquals(TarvicHive::Model::Vector a, TarvicHive::Model::Vector b, float precision) {
  // The squared length is compared with precision as it stands, so precision is itself a squared
  // length: 0.000099 admits vectors up to about 0.00995 apart.
  return (a - b).Len2() < precision;
}

bool Extensions::AlmostEquals(Vector2 a, Vector2 b, float precision) {
  float dx = a.x - b.x;
  float dy = a.y - b.y;
  return dx * dx + dy * dy < precision;
}

bool Extensions::AlmostEquals(Quaternion a, Quaternion b, float degrees) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
  // keeps rounding from taking acos out of its domain.
  float dot = std::min(1.0F, std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w));
  // The dot product gives the cosine of half the angle, hence the doubling: 0.99999 comes to about
  // 0.51 degrees, near under the default of 1.
  float angle = 2.0F * std::acos(dot) * 180.0F / std::numbers::pi_v<float>;
  return angle < degrees;
}

bool Extensions::AlmostEquals(float a, float b, float precision) { return std::abs(a - b) < precision; }

namespace {

// Vectors and rotations by their meaning; none for other values, or for a
// body that does not decode, which then compare by their bytes.
std::optional<bool> AlmostEqualCustoms(const wire::Custom& a, const wire::Custom& b) {
  using wire::RoomTypes;
  if (a.code != b.code) return std::nullopt;
  try {
    switch (a.code) {
      case RoomTypes::kVector3: {
        auto [ax, ay, az] = RoomTypes::ReadVector3(a);
        auto [bx, by, bz] = RoomTypes::ReadVector3(b);
        return Extensions::AlmostEquals(TarvicHive::Model::Vector(ax, ay, az),
                                        TarvicHive::Model::Vector(bx, by, bz),
                                        TarvicNetwork::precisionForVectorSynchronization);
      }
      case RoomTypes::kVector2: {
        auto [ax, ay] = RoomTypes::ReadVector2(a);
        auto [bx, by] = RoomTypes::ReadVector2(b);
        return Extensions::AlmostEquals(Vector2{ax, ay}, Vector2{bx, by},
                                        TarvicNetwork::precisionForVectorSynchronization);
      }
      case RoomTypes::kRotation: {
        auto [ax, ay, az, aw] = RoomTypes::ReadRotation(a);
        auto [bx, by, bz, bw] = RoomTypes::ReadRotation(b);
        return Extensions::AlmostEquals(Quaternion{ax, ay, az, aw}, Quaternion{bx, by, bz, bw},
                                        TarvicNetwork::precisionForQuaternionSynchronization);
      }
      default: return std::nullopt;
    }
  } catch (const wire::WireError&) {
    return std::nullopt;
  }
}

}  // namespace

bool Extensions::AlmostEquals(const wire::Value& a, const wire::Value& b) {
  const float* x = a.As<float>();
  const float* y = b.As<float>();
  if (x && y) return AlmostEquals(*x, *y, TarvicNetwork::precisionForFloatSynchronization);
  const wire::Custom* p = a.As<wire::Custom>();
  const wire::Custom* q = b.As<wire::Custom>();
  if (p && q) {
    // A verdict of false is returned too; only an absent one falls through to the exact
    // comparison.
    if (std::optional<bool> near = AlmostEqualCustoms(*p, *q)) return *near;
  }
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
