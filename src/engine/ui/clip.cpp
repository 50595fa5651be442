/*
 * Walks from the node up to its root and fails at the first enabled mask whose local rectangle
 * misses the point.
 */
#include "engine/ui/clip.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_mask.h"

namespace engine {

bool InsideMasks(const Node& node, Vec2 world_point) {
  for (const Node* at = &node; at; at = at->Parent()) {
    auto* mask = at->GetComponent<RectMask>();
    if (!mask || !mask->Enabled()) continue;
    Affine world = at->WorldMatrix();
    // A matrix with determinant 0 has no inverse, so this comes first.
    if (world.Determinant() == 0) return false;
    if (!at->LocalRect().Contains(world.Inverse().Apply(world_point))) return false;
  }
  return true;
}

}  // namespace engine
