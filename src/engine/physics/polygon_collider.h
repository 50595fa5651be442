#pragma once
// A convex polygon of 3 to 8 points in its node's space, moved by the
// offset. More points, or a concave outline, become their convex hull of
// at most 8 points (logged once).
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class PolygonCollider : public Collider {
 public:
  QC_COMPONENT(PolygonCollider)
  const std::vector<Vec2>& Points() const { return points_; }  // local units
  void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }
  Shape LocalShape() const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
