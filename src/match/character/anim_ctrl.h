#pragma once
// The one wrapper through which game code drives a skeleton: a base
// animation on track 0 (idle, run, jump) that changes only when another is
// asked for, an overlay on track 1 (shots, skill poses) drawn over it, chains
// of one animation and the next, an overlay repeated a number of times, the
// gun tip's world position, time scale and opacity, and an aim bone
// ("gun_target") that follows a target node at every pose.
//
// Completion handlers belong to the entry an operation made: when a later
// operation replaces or clears that entry, they never run. Handlers hold
// the skeleton by a checked handle, so they end quietly with it. The
// wrapper lives as long as its owner (hero, pet, enemy) and holds no timers.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/skeleton_view.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace Ravok::Controller {

class AnimCtrl {
 public:
  static constexpr int kBaseTrack = 0;
  static constexpr int kOverlayTrack = 1;

  // With an aim target: the skeleton's bone "gun_target" follows it (the
  // rig must have that bone). Without: no aim (pets).
  AnimCtrl(engine::SkeletonView& skeleton, engine::Node& gun_target);
  explicit AnimCtrl(engine::SkeletonView& skeleton);
  AnimCtrl(const AnimCtrl&) = delete;
  AnimCtrl& operator=(const AnimCtrl&) = delete;
  ~AnimCtrl();

  // Sets the base animation unless it already plays (then neither restarts
  // it nor changes its loop flag).
  void PlayNewStableAnimation(std::string_view name, bool loop);
  // As above; when it did set it, that entry's end sets `next` on the base, looped.
  void PlayNewStableAnimation(std::string_view name, bool loop, std::string_view next);

  // The overlay, replacing what it plays; with `clear_at_end`, its end
  // clears the overlay.
  void AddStableAnimation(std::string_view name, bool loop, bool clear_at_end);
  // The overlay, whose end queues `next` on the overlay, looped.
  void AddStableAnimation(std::string_view name, bool loop, std::string_view next);
  // `first` once, then `next` once, then the overlay clears.
  void AddStableAnimation(std::string_view first, std::string_view next);
  // The overlay looped `loops` times, then cleared; a new call restarts the count.
  void AddAnimationInTime(std::string_view name, int loops);
  void ClearTrack();

  // The world position of the bone "gun_tip" (or `bone`); the origin when the
  // skeleton is gone.
  engine::Vec2 GunTipPoint(std::string_view bone = {}) const;
  void SetTimeScale(float scale);
  void SetOpacity(float alpha);
  // The skeleton driven; none once it is gone.
  engine::SkeletonView* Skeletion() const { return skeleton_.Get(); }
  // Overlay loops finished since the last AddAnimationInTime.
  int CountLoopAnim() const { return *loop_count_; }

 private:
  engine::Skeleton* Tracks() const;
  void ClearOverlay() const;

  engine::Handle<engine::SkeletonView> skeleton_;
  engine::Handle<engine::Node> gun_target_;
  int aim_hook_ = 0;  // 0: none
  // Shared with the loop handler, which may outlive a call but not the wrapper's count.
  std::shared_ptr<int> loop_count_ = std::make_shared<int>(0);
};

}  // namespace Ravok::Controller
