/*
 * Holds the position type's component-wise minimum and maximum, its near-zero test and its text
 * form.
 */
#include "network/wire/vector.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace TarvicHive::Model {

const Vector Vector::Zero{};

Vector Vector::Min(Vector a, Vector b) {
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::min(a.Z, b.Z)};
}
Vector Vector::Max(Vector a, Vector b) {
  return {std::max(a.X, b.X), std::max(a.Y, b.Y), std::max(a.Z, b.Z)};
}

// Each axis is tested by itself, not the length. A NaN component makes the result false, since its
// comparison fails.
bool Vector::IsZero() const {
  return std::fabs(X) < TOLERANCE && std::fabs(Y) < TOLERANCE && std::fabs(Z) < TOLERANCE;
}

std::string Vector::ToString() const { return fmt::format("({},{},{})", X, Y, Z); }

}  // namespace TarvicHive::Model
