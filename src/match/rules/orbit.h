#pragma once
// Orbs circling their holder, free of any scene so that the server can
// place them too. Orb i (0-based, in the order the field holds them)
// starts at 15 (i + 1) radians at radius i + 1 and turns at 5 + 0.5 i
// radians a second; at angle a it stands (sin a, cos a) × radius from
// the holder, so the angle counts clockwise from straight up.
#include <cstddef>

#include "engine/scene/math.h"

namespace match {

struct Orbit {
  static constexpr float kStartStep = 15;    // radians, a place in the field
  static constexpr float kBaseSpeed = 5;     // radians a second, the innermost orb
  static constexpr float kSpeedStep = 0.5f;  // radians a second more, an orb further out
  static constexpr float kRadiusStep = 1;    // units an orb further out

  static float StartAngle(size_t index) { return kStartStep * static_cast<float>(index + 1); }
  static float Radius(size_t index) { return kRadiusStep * static_cast<float>(index + 1); }
  static float Speed(size_t index) { return kBaseSpeed + kSpeedStep * static_cast<float>(index); }
  // Where an orb stands from the holder.
  static engine::Vec2 Place(float angle, float radius);
};

}  // namespace match
