/*
 * Collects the colliders in a circle together with their bodies and hit relays. ForEachRelay runs
 * that search afresh, while Nearest only picks from a list the caller already has.
 */
#include "match/heroes/common/area_query.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "match/world/collision_events.h"

namespace Ravok::Controller {

std::vector<AreaQuery::Found> AreaQuery::Find() const {
  std::vector<Found> found;
  if (!engine::PhysicsWorld::Exists()) return found;
  for (engine::Collider* collider : engine::PhysicsWorld::Current().OverlapCircleAll(center, radius, mask)) {
    engine::Node& own = collider->GetNode();
    // The tag is read from the collider's own node, so a body's tag does not count for a collider
    // on a child.
    if (!tag.empty() && own.Tag() != tag) continue;
    engine::Node& body = collider->BodyNode();
    auto* relay = own.GetComponent<CollisionEvents>();
    if (!relay) relay = body.GetComponent<CollisionEvents>();
    found.push_back({collider, &body, relay});
  }
  return found;
}

int AreaQuery::ForEachRelay(const std::function<void(CollisionEvents& relay)>& hit) const {
  int count = 0;
  for (const Found& one : Find()) {
    if (!one.relay) continue;
    ++count;
    hit(*one.relay);
  }
  return count;
}

// The result points into `found` and is good only while that vector is unchanged. With `within` 5
// and distances 5, 3 and 3, the second entry wins: 5 is not below the limit, and a tie keeps the
// earlier one.
const AreaQuery::Found* AreaQuery::Nearest(const std::vector<Found>& found, engine::Vec2 from, float within) {
  const Found* nearest = nullptr;
  float best = within;
  for (const Found& one : found) {
    float distance = (one.body->WorldPosition() - from).Length();
    if (distance < best) {
      best = distance;
      nearest = &one;
    }
  }
  return nearest;
}

}  // namespace Ravok::Controller
