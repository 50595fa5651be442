#pragma once
// The entity that keeps a hero's pet near its owner: it faces the owner,
// drifts after it when more than 2 units away (playing "move"), settles a
// unit above it (playing "idle"), and reappears beside the owner when left
// more than 8 units behind (a respawn or a teleport). OnPetSkill plays the
// pet's skill over whatever it does.
//
// Built once a hero at set-up; it holds its owner weakly and stops moving
// once the owner or the pet's object is gone.
#include <memory>
#include <optional>

#include "engine/scene/node.h"
#include "match/character/anim_ctrl.h"
#include "match/world/base_ctrl.h"

namespace Ravok::Controller {

class PetFollower : public BaseCtrl {
 public:
  // Beyond this distance the pet drifts toward its owner.
  static constexpr float kFollowDistance = 2.0f;
  // Beyond this distance it reappears beside its owner at once.
  static constexpr float kJumpDistance = 8.0f;
  // How high above its owner the pet settles, and how fast it climbs there.
  static constexpr float kHoverHeight = 1.0f;
  static constexpr float kClimbSpeed = 2.0f;

  // `pet` is an instance of the pet's template; its skeleton is found below it.
  PetFollower(engine::Node& pet, const std::shared_ptr<BaseCtrl>& owner);

  // "skill_active" once, then "skill_end" once, over the base animation.
  void OnPetSkill();
  // The pet's skeleton, none when the template has no skeleton.
  AnimCtrl* Animation() { return _myAnim ? &*_myAnim : nullptr; }

  void OnUpdate() override;

 private:
  std::weak_ptr<BaseCtrl> _player;
  std::optional<AnimCtrl> _myAnim;
};

}  // namespace Ravok::Controller
