/*
 * Captures three control points when Space goes down, then adds each frame's time to a progress
 * value and places the node by nested interpolation; a press in mid-flight starts a new curve from
 * the node's current position.
 */
#include "framework/ui/curve_motion.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"

namespace framework {
namespace {

constexpr float kReach = 8;   // world units to the right
constexpr float kHeight = 5;  // world units the middle point is lifted

}  // namespace

engine::Vec2 CurveMotion::PointAt(engine::Vec2 start, engine::Vec2 middle, engine::Vec2 end, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return engine::Lerp(engine::Lerp(start, middle, t), engine::Lerp(middle, end, t), t);
}

void CurveMotion::Update() {
  engine::Node& node = GetNode();
  if (engine::Input::KeyDown("Space")) {
    startPoint = node.LocalPosition();
    endPoint = startPoint + engine::Vec2{kReach, 0};
    // From (0, 0) the control point is (4, 5) and the end (8, 0); the path peaks at 2.5, not 5.
    middlePoint = (startPoint + endPoint) * 0.5f + engine::Vec2{0, kHeight};
    count = 0;
    isMotion = true;
  }
  if (!isMotion) return;
  if (count < 1) {
    count += engine::Clock::Current().DeltaTime();
    // The last step may carry count past 1; the clamp in PointAt then lands the node exactly on
    // endPoint.
    node.SetLocalPosition(PointAt(startPoint, middlePoint, endPoint, count));
  } else {
    isMotion = false;
  }
}

}  // namespace framework
