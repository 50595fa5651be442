#pragma once
// The bodies that a blast, a mine or a turret reaches: every collider within
// a circle on the layers of a mask, of one tag or of any, each with the hit
// relay that would take a blow. Colliders come in the physics world's
// creation order; a body with two colliders in reach is met twice, as its
// colliders are.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/node.h"

namespace engine {
class Collider;
}

namespace Ravok::Controller {

class CollisionEvents;

struct AreaQuery {
  struct Found {
    engine::Collider* collider = nullptr;
    engine::Node* body = nullptr;      // the node its contacts are reported on
    CollisionEvents* relay = nullptr;  // on the collider's node, else the body's; may be none
  };

  engine::Vec2 center;
  float radius = 0;
  uint32_t mask = 0;
  std::string_view tag;  // the collider's node's tag, exactly; empty: any

  // Nothing without a physics world.
  std::vector<Found> Find() const;
  // `hit` for each collider found that has a hit relay; how many there were.
  int ForEachRelay(const std::function<void(CollisionEvents& relay)>& hit) const;
  // Of the bodies found, the one whose position is nearest `from` and nearer
  // than `within`; none when there is none.
  static const Found* Nearest(const std::vector<Found>& found, engine::Vec2 from, float within);
};

}  // namespace Ravok::Controller
