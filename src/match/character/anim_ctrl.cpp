/*
 * Drives two animation tracks of one skeleton, a lasting base and a temporary overlay, and keeps
 * an optional aim bone on a target node through a pose hook. Base calls do nothing when the named
 * animation already plays, while overlay calls clear their track first and then add, so the newest
 * request wins. Chains and repeats are built from completion handlers, which capture a handle to
 * the skeleton instead of the wrapper and test it before use.
 */
#include "match/character/anim_ctrl.h"

namespace Ravok::Controller {
namespace {

constexpr std::string_view kGunTargetBone = "gun_target";
constexpr std::string_view kGunTipBone = "gun_tip";

// Clears the overlay of the skeleton behind `view`, when it is live and has one.
void ClearOverlayOf(const engine::Handle<engine::SkeletonView>& view) {
  if (!view) return;
  engine::Skeleton& skeleton = view->GetSkeleton();
  // The overlay track exists only when the count is at least 2; a skeleton that has played nothing
  // but its base may not have it yet.
  if (skeleton.TrackCount() > AnimCtrl::kOverlayTrack) skeleton.ClearTrack(AnimCtrl::kOverlayTrack);
}

}  // namespace

AnimCtrl::AnimCtrl(engine::SkeletonView& skeleton) : skeleton_(&skeleton) {}

AnimCtrl::AnimCtrl(engine::SkeletonView& skeleton, engine::Node& gun_target)
    : skeleton_(&skeleton), gun_target_(&gun_target) {
  // Looked up before the hook is added: if this throws, no hook has been registered that the
  // destructor, which would not run, had to remove.
  skeleton.GetSkeleton().FindBone(kGunTargetBone);  // throws for a rig without it
  // The target's world position is converted into skeleton space at each pose, so the aim follows
  // movement of either node. If either handle is empty the bone keeps its pose.
  aim_hook_ =
      skeleton.GetSkeleton().AddPoseHook([view = skeleton_, target = gun_target_](engine::Skeleton& posed) {
        if (view && target)
          posed.SetBoneSkeletonPosition(kGunTargetBone, view->WorldToSkeleton(target->WorldPosition()));
      });
}

AnimCtrl::~AnimCtrl() {
  // The id is 0 for a wrapper built without an aim target, and the skeleton may be gone before its
  // owner; in both cases there is nothing to remove.
  if (aim_hook_ != 0 && skeleton_) skeleton_->GetSkeleton().RemovePoseHook(aim_hook_);
}

engine::Skeleton* AnimCtrl::Tracks() const { return skeleton_ ? &skeleton_->GetSkeleton() : nullptr; }

void AnimCtrl::ClearOverlay() const { ClearOverlayOf(skeleton_); }

void AnimCtrl::PlayNewStableAnimation(std::string_view name, bool loop) {
  engine::Skeleton* skeleton = Tracks();
  // The name test lets callers ask for the same animation at every step without restarting it.
  if (skeleton && skeleton->CurrentName(kBaseTrack) != name) skeleton->SetAnimation(kBaseTrack, name, loop);
}

void AnimCtrl::PlayNewStableAnimation(std::string_view name, bool loop, std::string_view next) {
  engine::Skeleton* skeleton = Tracks();
  // When `name` already plays, `next` is dropped too: the running entry keeps the handler it was
  // given earlier.
  if (!skeleton || skeleton->CurrentName(kBaseTrack) == name) return;
  // `next` is copied into a string because the view's characters may be gone by the time the
  // animation ends.
  skeleton->SetAnimation(kBaseTrack, name, loop).on_complete = [view = skeleton_, next = std::string(next)] {
    if (view) view->GetSkeleton().SetAnimation(kBaseTrack, next, true);
  };
}

void AnimCtrl::AddStableAnimation(std::string_view name, bool loop, bool clear_at_end) {
  engine::Skeleton* skeleton = Tracks();
  if (!skeleton) return;
  // AddAnimation appends to the track, so without this the new overlay would wait behind the one
  // playing.
  ClearOverlay();
  engine::Skeleton::TrackEntry& entry = skeleton->AddAnimation(kOverlayTrack, name, loop);
  // A looped entry completes once per pass, which AddAnimationInTime counts on, so with
  // `clear_at_end` even a looped overlay goes after its first pass.
  if (clear_at_end) entry.on_complete = [view = skeleton_] { ClearOverlayOf(view); };
}

void AnimCtrl::AddStableAnimation(std::string_view name, bool loop, std::string_view next) {
  engine::Skeleton* skeleton = Tracks();
  if (!skeleton) return;
  ClearOverlay();
  skeleton->AddAnimation(kOverlayTrack, name, loop).on_complete = [view = skeleton_,
                                                                   next = std::string(next)] {
    if (view) view->GetSkeleton().AddAnimation(kOverlayTrack, next, true);
  };
}

void AnimCtrl::AddStableAnimation(std::string_view first, std::string_view next) {
  engine::Skeleton* skeleton = Tracks();
  if (!skeleton) return;
  ClearOverlay();
  skeleton->AddAnimation(kOverlayTrack, first, false).on_complete = [view = skeleton_,
                                                                     next = std::string(next)] {
    if (!view) return;
    ClearOverlayOf(view);
    view->GetSkeleton().AddAnimation(kOverlayTrack, next, false).on_complete = [view] {
      ClearOverlayOf(view);
    };
  };
}

void AnimCtrl::AddAnimationInTime(std::string_view name, int loops) {
  engine::Skeleton* skeleton = Tracks();
  if (!skeleton) return;
  ClearOverlay();
  // A fresh counter: the handler of an entry this call replaced never runs
  // again, and the new one counts from 0.
  loop_count_ = std::make_shared<int>(0);
  // With `loops` 3 the passes count 1, 2, 3 and the third clears the overlay. The test comes after
  // a finished pass, so 0 or a negative number still plays one.
  skeleton->AddAnimation(kOverlayTrack, name, true).on_complete = [view = skeleton_, count = loop_count_,
                                                                   loops] {
    if (++*count >= loops) ClearOverlayOf(view);
  };
}

void AnimCtrl::ClearTrack() { ClearOverlay(); }

engine::Vec2 AnimCtrl::GunTipPoint(std::string_view bone) const {
  if (!skeleton_) return {};
  return skeleton_->BoneWorldPosition(bone.empty() ? kGunTipBone : bone);
}

void AnimCtrl::SetTimeScale(float scale) {
  if (engine::Skeleton* skeleton = Tracks()) skeleton->SetTimeScale(scale);
}

void AnimCtrl::SetOpacity(float alpha) {
  if (engine::Skeleton* skeleton = Tracks()) skeleton->SetAlpha(alpha);
}

}  // namespace Ravok::Controller
