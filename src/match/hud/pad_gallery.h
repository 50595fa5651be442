#pragma once
// The pad's gallery scene (scenes/PadGallery.xml): the control pad over a
// match map, with a stand-in hero that the pad walks, jumps, aims and casts,
// a pet hovering after it and the match camera following it, so the pad and
// the followers can be tried and looked at without a server. It plays the
// part of the local player: it registers its actions with the pad as a hero
// would, treats the hero as landed, and shows the skills and pet of Zido
// with the snowball.
//
// On the node "World", above a skeleton "Hero" and a skeleton "Pet".
#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "match/character/anim_ctrl.h"

namespace Ravok::Controller {

class BaseCtrl;
class CameraFollower;
class PetFollower;

class PadGallery : public engine::Component {
 public:
  QC_COMPONENT(PadGallery)
  // Units a second the stand-in walks, its jump's speed and its fall.
  static constexpr float kWalkSpeed = 5.0f;
  static constexpr float kJumpSpeed = 9.0f;
  static constexpr float kGravity = 24.0f;
  // The walkable stretch of the map's lowest floor.
  static constexpr float kLeftEnd = -19.0f, kRightEnd = 19.0f;

 protected:
  void Start() override;
  void Update() override;
  void Bind(engine::Binder& binder) override;

 private:
  void Walk(float direction);
  void Jump();
  void Face(float direction);

  engine::Handle<engine::Node> hero_, pet_;
  std::optional<AnimCtrl> animation_;
  std::shared_ptr<BaseCtrl> hero_entity_;
  std::shared_ptr<PetFollower> pet_follower_;
  std::shared_ptr<CameraFollower> camera_follower_;
  float walking_ = 0;
  float rising_ = 0;
  float ground_ = 0;
  int jumps_left_ = 2;
};

}  // namespace Ravok::Controller
