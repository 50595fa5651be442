/*
 * Describes a circle as one point, the offset, and its radius.
 */
#include "engine/physics/circle_collider.h"

namespace engine {

Collider::Shape CircleCollider::LocalShape() const { return {{Offset()}, radius_}; }

}  // namespace engine
