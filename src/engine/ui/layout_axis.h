#pragma once
// The two axes of a layout pass, and what a node asks for along one of them.
// Sizes are in the parent's units (design pixels in a layout).
#include "engine/scene/math.h"

namespace engine {

enum class Axis { kHorizontal = 0, kVertical = 1 };
inline constexpr Axis kAxes[] = {Axis::kHorizontal, Axis::kVertical};

struct AxisSizes {
  float minimum = 0;
  float preferred = 0;
  float flexible = 0;  // weight of the spare room it takes; 0 takes none
};

inline float Along(const Vec2& v, Axis axis) { return axis == Axis::kHorizontal ? v.x : v.y; }
inline float& Along(Vec2& v, Axis axis) { return axis == Axis::kHorizontal ? v.x : v.y; }

}  // namespace engine
