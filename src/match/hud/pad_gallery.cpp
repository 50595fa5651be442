#include "match/hud/pad_gallery.h"

#include <algorithm>

#include "engine/anim/skeleton_view.h"
#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/world_pose.h"
#include "match/hud/input_player_ctrl.h"
#include "match/world/camera_follower.h"
#include "match/world/entities_mgr.h"
#include "match/world/pet_follower.h"

namespace Ravok::Controller {

void PadGallery::Bind(engine::Binder& binder) { binder.Bind("Hero", hero_).Bind("Pet", pet_); }

void PadGallery::Start() {
  // The starting height serves as the floor for the whole scene, so the hero must be placed
  // standing on it.
  ground_ = hero_->WorldPosition().y;
  // Without a skeleton the hero still moves; animation_ stays empty, which is why it is tested
  // before each use.
  if (auto* skeleton = hero_->GetComponentInChildren<engine::SkeletonView>(true))
    animation_.emplace(*skeleton);
  // Made before the pet's follower, which is given this entity.
  hero_entity_ = MakeEntity<BaseCtrl>(*hero_);
  if (auto* world = EntitiesMgr::Instance()) {
    pet_follower_ = world->GetPet(*pet_, hero_entity_);
    if (auto* camera = engine::Camera::Main())
      camera_follower_ = world->GetCameraFollow(camera->GetNode(), *hero_);
  }
  auto* pad = InputPlayerCtrl::Instance();
  if (!pad) return;
  // The callbacks hold a handle rather than a bare pointer, so a pad that still has them after
  // this component is gone calls nothing.
  engine::Handle<PadGallery> self(this);
  // The variadic arguments let one wrapper serve both the plain callbacks and the one that
  // receives an aim.
  auto guarded = [self](auto call) {
    return [self, call](auto... args) {
      if (self) call(*self.Get(), args...);
    };
  };
  // The callbacks are told apart by position alone, so their order must follow SetDataEvent's
  // parameters.
  pad->SetDataEvent(guarded([](PadGallery& g) { g.Walk(-1); }), guarded([](PadGallery& g) { g.Walk(1); }),
                    guarded([](PadGallery& g) { g.Jump(); }), guarded([](PadGallery& g) { g.Walk(0); }),
                    guarded([](PadGallery& g) {
                      if (g.animation_) g.animation_->AddStableAnimation("t1_idle", false, true);
                    }),
                    guarded([](PadGallery& g, engine::Vec2 aim) { g.Face(aim.x); }),
                    guarded([](PadGallery& g) {
                      if (g.animation_) g.animation_->AddStableAnimation("t2_hit", false, true);
                    }),
                    [] {});
  pad->SetSkillEvent([](EnumDefine::SKILL) {},
                     [self](EnumDefine::SKILL, engine::Vec2 aim) {
                       if (self) self->Face(aim.x);
                     },
                     [self](EnumDefine::SKILL) {
                       if (self && self->animation_)
                         self->animation_->AddStableAnimation("t2_hit", false, true);
                     },
                     [] {});
  pad->SetUIEvent(4, 8, "ui/controls/zido/icon_a", "ui/controls/zido/icon_b", "ui/controls/zido/icon_normal");
  pad->SetPetSkill(6, "ui/pets/snowball/skill_active", [self] {
    if (self && self->pet_follower_) self->pet_follower_->OnPetSkill();
  });
  // The stand-in stands on the floor from the start.
  pad->SetCanUseSkill(true);
}

// Zero stops the walk but keeps the last facing.
void PadGallery::Walk(float direction) {
  walking_ = direction;
  if (direction != 0) Face(direction);
}

// Only the sign counts: an aim of 0.2 faces fully right. Zero, as with a straight vertical aim,
// leaves the facing alone.
void PadGallery::Face(float direction) {
  if (direction != 0) engine::SetWorldRight(*hero_, {direction > 0 ? 1.0f : -1.0f, 0});
}

// Allows two jumps before landing. The speed is set, not added, so a second jump while falling
// still starts at the full 9 units a second.
void PadGallery::Jump() {
  if (jumps_left_ <= 0) return;
  --jumps_left_;
  rising_ = kJumpSpeed;
}

void PadGallery::Update() {
  float delta = engine::Clock::Current().DeltaTime();
  engine::Vec2 at = hero_->WorldPosition();
  at.x = std::clamp(at.x + walking_ * kWalkSpeed * delta, kLeftEnd, kRightEnd);
  // Speed changes before height. From 9 units a second against a gravity of 24, the rise lasts
  // about 0.375 s and reaches roughly 1.7 units.
  rising_ -= kGravity * delta;
  at.y += rising_ * delta;
  // A standing hero is pulled slightly under the floor each frame and put back here, which keeps
  // landed true and the jumps refilled. A fresh jump escapes because its speed outweighs one
  // frame's gravity.
  bool landed = at.y <= ground_;
  if (landed) {
    at.y = ground_;
    rising_ = 0;
    jumps_left_ = 2;
  }
  hero_->SetWorldPosition(at);
  if (animation_) {
    if (!landed)
      animation_->PlayNewStableAnimation(rising_ > 0 ? "jump_up" : "jump_down", true);
    else
      animation_->PlayNewStableAnimation(walking_ != 0 ? "run" : "idle", true);
  }
}

}  // namespace Ravok::Controller
