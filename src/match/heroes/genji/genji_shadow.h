#pragma once
// Genji's shadow clone (skill B): a dark copy of Genji that follows him
// half a second behind, replaying his moves from a queue of what he did a
// frame at a time, and throws a star of his own with each of his. It jumps
// to one unit behind where he was whenever it is more than a unit from both
// him and that place; otherwise it keeps its x and takes his height.
#include <deque>
#include <memory>

#include "match/heroes/common/companion.h"

namespace Ravok::Controller {

class GenjiShadow : public Companion {
 public:
  // What the owner did in one frame.
  struct Node {
    engine::Vec2 Position;
    engine::Vec2 Rotation;  // his facing
    engine::Vec2 Velocity;
    bool IsMove = false;
  };

  static constexpr double kLifeSeconds = 10;
  static constexpr float kLagSeconds = 0.5f;
  static constexpr float kJumpGap = 1;       // units, horizontally
  static constexpr float kRiseSpeed = 0.1f;  // vertical speeds beyond this are a jump

  using Companion::Companion;

  std::string_view Kind() const override { return "shadow"; }

  // A shadow from Genji's pool, registered with the world; none while the
  // pool has no copy.
  static std::shared_ptr<GenjiShadow> Take();

  // One unit behind the owner along `offset` (his facing), facing his way.
  void SetUp(engine::Vec2 offset, engine::Node& root, BaseGuns& gun, std::weak_ptr<const void> owner_life);
  void AttachNode(engine::Vec2 position, engine::Vec2 rotation, engine::Vec2 velocity, bool move);
  // A star of the owner's gun from the clone's hand along `direction`.
  void ShadowAttack(engine::Vec2 direction);
  engine::Vec2 PointFire() const { return Companion::PointFire(); }
  // Where the clone aims from: its aim pivot.
  engine::Vec2 GetPositionDirection() const;
  void DestroyShadow() { Remove(); }

  void OnUpdate() override;

  size_t QueuedNodes() const { return _nodes.size(); }

 private:
  void Play(std::string_view animation, bool loop);

  std::deque<Node> _nodes;
  float _timeDelay = 0;
};

}  // namespace Ravok::Controller
