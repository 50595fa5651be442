/*
 * The outline is the stored points, each shifted by the collider's offset.
 */
#include "engine/physics/polygon_collider.h"

namespace engine {

Collider::Shape PolygonCollider::LocalShape() const {
  Shape shape;
  for (Vec2 p : points_) shape.points.push_back(p + Offset());
  return shape;
}

}  // namespace engine
