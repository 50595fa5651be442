#pragma once
// The entity that moves the main camera after the local player: each frame
// it eases a third of a second's way toward the target's position, held
// within its limits, so the view never shows past the map's edges. Online
// matches and the tutorial keep the default limits, which fit the match
// maps; an offline stage sets its own width when it starts (SetLimit), and
// the vertical stages (ids 21 to 30) also follow the player upward.
//
// Built once a scene for the first local player; a target that is gone
// (its scene unloaded) leaves the camera where it is.
#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "engine/scene/node.h"
#include "match/world/base_ctrl.h"

namespace Ravok::Controller {

class CameraFollower : public BaseCtrl {
 public:
  static constexpr float kDefaultMinX = -9.5f, kDefaultMaxX = 9.5f;
  static constexpr float kDefaultMinY = -3.0f, kDefaultMaxY = 3.0f;
  // The share of the way to the goal covered in one second's frames.
  static constexpr float kFollowRate = 3.0f;
  // The screen shape the limits are for; other shapes move them by the
  // difference in the half width seen.
  static constexpr float kDesignAspect = 16.0f / 9.0f;

  // `camera` is the camera's node; `target` the node followed.
  CameraFollower(engine::Node& camera, engine::Node& target);

  // The stage's horizontal limits: the camera jumps to the left one at once,
  // and the two edge markers (the camera's first and second children) are
  // put just outside the view's left and right edges.
  void SetLimit(float min_x, float max_x);
  void SetIgnore(bool ignore) { _ignoreFollow = ignore; }
  void SetTarget(engine::Node& target) { _mainPlayer = &target; }

  // Where the camera heads for the target's position, within the limits
  // as they fall at the camera's screen shape.
  engine::Vec2 Goal(engine::Vec2 target) const;
  bool LockY() const { return _lockY; }

  void OnUpdate() override;

 private:
  float _min_X = kDefaultMinX, _max_X = kDefaultMaxX;
  float _min_Y = kDefaultMinY, _max_Y = kDefaultMaxY;
  engine::Handle<engine::Node> _mainPlayer;
  bool _lockY = false;
  bool _ignoreFollow = false;
};

}  // namespace Ravok::Controller
