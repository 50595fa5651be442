/*
 * Describes a box as its four corners about the offset, counter-clockwise from the lower left;
 * radius 0 marks a polygon.
 */
#include "engine/physics/box_collider.h"

namespace engine {

Collider::Shape BoxCollider::LocalShape() const {
  Vec2 half = size_ * 0.5f, c = Offset();
  return {{{c.x - half.x, c.y - half.y},
           {c.x + half.x, c.y - half.y},
           {c.x + half.x, c.y + half.y},
           {c.x - half.x, c.y + half.y}},
          0};
}

}  // namespace engine
