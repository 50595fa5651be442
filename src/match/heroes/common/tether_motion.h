#pragma once
// The tether motion: a hook on a line. The root stays on an anchor (a bone
// of the caster's arm, read afresh every frame) with its right axis along
// the throw; the hook, the root's child 0, goes out along that axis at its
// speed up to its range, then comes back to the root at twice the speed,
// dragging what it caught; the line, a picture on the root's child 1
// anchored at its left end, stretches from the root to the hook. A caught
// body that is gone meanwhile (destroyed or put away) is let go.
#include "engine/render/sprite_renderer.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "engine/scene/node.h"

namespace Ravok::Controller {

class TetherMotion {
 public:
  static constexpr float kBackFactor = 2;
  static constexpr float kEndDistance = 0.5f;  // back this near the root, it is over
  static constexpr float kLineHeight = 0.26f;

  // The hook to the root, going out.
  void Start(engine::Node& root, float speed, float range);
  void TurnBack() { out_ = false; }
  // Drags `body` with the hook from now on, in place of what it held.
  void Catch(engine::Node& body) { caught_ = &body; }

  // One frame of `seconds` with the root on `anchor`; false once the hook
  // is back (the caller ends it).
  bool Step(engine::Vec2 anchor, float seconds);

  bool GoingOut() const { return out_; }
  engine::Node* Hook() const { return hook_.Get(); }
  engine::Node* Caught() const { return caught_.Get(); }
  // How far out the hook is, along the throw.
  float Reach() const;

 private:
  engine::Handle<engine::Node> root_, hook_, caught_;
  engine::Handle<engine::SpriteRenderer> line_;
  float speed_ = 0, range_ = 0;
  bool out_ = true;
};

}  // namespace Ravok::Controller
