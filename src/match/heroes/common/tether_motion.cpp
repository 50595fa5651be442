/*
 * Moves a hook out from its root and back, one frame per Step call. Start binds the nodes and must
 * come first, since Step gives false without a root and a hook; after that out_ picks the outward
 * or the homeward branch.
 */
#include "match/heroes/common/tether_motion.h"

#include <algorithm>
#include <cmath>

namespace Ravok::Controller {

void TetherMotion::Start(engine::Node& root, float speed, float range) {
  root_ = &root;
  hook_ = root.ChildCount() > 0 ? &root.Child(0) : nullptr;
  line_ = root.ChildCount() > 1 ? root.Child(1).GetComponent<engine::SpriteRenderer>() : nullptr;
  if (hook_) {
    hook_->SetLocalPosition({0, 0});
    hook_->SetLayer(root.Layer());
  }
  speed_ = speed;
  range_ = range;
  out_ = true;
  caught_.Reset();
}

float TetherMotion::Reach() const { return hook_ ? hook_->LocalPosition().x : 0; }

bool TetherMotion::Step(engine::Vec2 anchor, float seconds) {
  if (!root_ || !hook_) return false;
  root_->SetWorldPosition(anchor);
  engine::Vec2 at = hook_->LocalPosition();
  if (out_) {
    at.x += speed_ * seconds;
    if (at.x >= range_) out_ = false;
    hook_->SetLocalPosition(at);
  } else {
    float length = std::hypot(at.x, at.y);
    // The step is capped at the distance left, so the hook lands on the root without overshooting:
    // at speed 10 and 0.1 s it may cover 2 units, but from 1.5 away it covers 1.5.
    float step = std::min(length, kBackFactor * speed_ * seconds);
    if (length > 0) at = {at.x - at.x / length * step, at.y - at.y / length * step};
    hook_->SetLocalPosition(at);
  }
  if (caught_ && !caught_->ActiveInHierarchy()) caught_.Reset();  // put away: let go
  if (caught_) caught_->SetWorldPosition(hook_->WorldPosition());
  if (line_) line_->SetSize({at.x, kLineHeight});
  // On the frame that turns the hook out_ is already false, and its distance alone keeps the
  // motion going.
  return out_ || std::hypot(at.x, at.y) >= kEndDistance;
}

}  // namespace Ravok::Controller
