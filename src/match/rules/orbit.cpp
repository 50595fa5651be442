/*
 * Sine feeds x and cosine y, so angle 0 gives (0, radius).
 */
#include "match/rules/orbit.h"

#include <cmath>

namespace match {

engine::Vec2 Orbit::Place(float angle, float radius) {
  return {std::sin(angle) * radius, std::cos(angle) * radius};
}

}  // namespace match
