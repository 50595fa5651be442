#pragma once
// A test aid: the Space key sends its node along a curve to 8 world units
// to the right, pulled 5 units up at the middle (a quadratic Bezier curve),
// taking a second of game time.
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace framework {

class CurveMotion : public engine::Component {
 public:
  QC_COMPONENT(CurveMotion)

  // The point of the curve at progress `t`, 0 to 1 (clamped).
  static engine::Vec2 PointAt(engine::Vec2 start, engine::Vec2 middle, engine::Vec2 end, float t);
  bool IsMoving() const { return isMotion; }

 protected:
  void Update() override;

 private:
  engine::Vec2 startPoint, middlePoint, endPoint;
  bool isMotion = false;
  float count = 0;  // progress, 0 to 1
};

}  // namespace framework
