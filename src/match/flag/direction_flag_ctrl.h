#pragma once
// The arrow that points from the local player towards the flag. The scene
// has one pointer object ("FlagPointer", inactive, with its child "Arrow");
// each flag gets a new entity on it, and removing the entity only hides the
// object for the next flag. The pointer rides with the player's body and
// turns its arrow to the flag; within kNearDistance it keeps its last
// direction. Without a player it does nothing and its arrow is hidden.
#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "match/world/base_ctrl.h"

namespace Ravok::Controller {

class DirectionFlagCtrl : public BaseCtrl {
 public:
  static constexpr float kNearDistance = 2;
  // Where the pointer rides above the player's feet: the middle of the body.
  static constexpr engine::Vec2 kRideOffset = {0, 0.75f};

  explicit DirectionFlagCtrl(engine::Node& pointer);

  // The player to follow (none: idle) and the flag's place.
  void SetObject(engine::Node* player, engine::Vec2 flag);
  // Out of the entity world; the pointer object is hidden, not pooled.
  void Remove();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroyed() override;

  engine::Vec2 FlagPosition() const { return _flagPosition; }
  // Degrees, counter-clockwise from the world's right.
  float ArrowAngle() const;

 private:
  engine::Vec2 _flagPosition;
  engine::Handle<engine::Node> _mainPlayer;
  engine::Handle<engine::Node> _direction;
};

}  // namespace Ravok::Controller
