/*
 * Applies a row's effects to the hero in Begin, waits in the Hold routine and undoes them in End.
 * Each Begin raises cast_ and starts a Hold with that number; an older Hold finds the mismatch
 * when it wakes and leaves without calling End. A recast therefore prolongs the stance, and End
 * runs for the latest cast alone.
 */
#include "match/heroes/common/timed_stance.h"

#include "engine/physics/physics_layers.h"
#include "engine/scene/clock.h"
#include "framework/data/string_define.h"
#include "match/character/base_characters.h"

namespace Ravok::Controller {

TimedStance::TimedStance(BaseCharacters& hero, StanceHost& host, const StanceRow& row)
    : hero_(&hero), host_(&host), row_(&row) {}

void TimedStance::Begin(std::function<void()> on_end) {
  // Without a scene object nothing starts, and `on_end` is dropped without being run.
  if (!hero_->HasSceneObject()) return;
  const StanceRow& row = *row_;
  engine::Node& body = hero_->SceneObject();
  if (!active_) saved_layer_ = body.Layer();  // a second cast keeps the first one's layer
  active_ = true;
  on_end_ = std::move(on_end);
  if (!row.layer.empty())
    if (int layer = engine::PhysicsLayers::Global().Find(row.layer); layer >= 0) body.SetLayer(layer);
  if (row.controls != StanceControls::Keep) host_->StanceLimit(row.controls, row.button);
  if (row.protects) host_->StanceProtect(true);
  host_->StanceAiming(true);
  if (AnimCtrl* anim = hero_->Anim()) {
    const StancePose& pose = row.pose;
    switch (pose.kind) {
      case StancePose::Kind::None: break;
      case StancePose::Kind::Base:
        if (pose.next.empty())
          anim->PlayNewStableAnimation(pose.clip, false);
        else
          anim->PlayNewStableAnimation(pose.clip, false, pose.next);
        break;
      case StancePose::Kind::Overlay:
        if (pose.next.empty())
          anim->AddStableAnimation(pose.clip, false, true);
        else
          anim->AddStableAnimation(pose.clip, false, pose.next);
        break;
      case StancePose::Kind::Repeated: anim->AddAnimationInTime(pose.clip, pose.repeats); break;
    }
  }
  hero_->StartRoutine(Hold(++cast_));
}

engine::Routine TimedStance::Hold(uint64_t cast) {
  // The wait may outlast this stance, so the routine keeps its own weak pointer and tests it
  // before it reads a member such as cast_.
  std::weak_ptr<const void> life = life_;
  const double seconds = row_->seconds;
  if (!row_->holds_button) {
    co_await engine::Seconds(seconds);
  } else {
    double held = 0;
    while (held < seconds) {
      co_await engine::NextFrame();
      if (life.expired() || cast != cast_) co_return;
      held += engine::Clock::Current().DeltaTime();
      // Skipped once the time is up, so the last frame does not limit the buttons again just
      // before End hands them back.
      if (held < seconds) host_->StanceLimit(row_->controls, row_->button);
    }
  }
  if (life.expired() || cast != cast_) co_return;  // gone, or cast again since
  End();
}

void TimedStance::End() {
  const StanceRow& row = *row_;
  active_ = false;
  if (hero_->HasSceneObject() && !row.layer.empty()) hero_->SceneObject().SetLayer(saved_layer_);
  if (AnimCtrl* anim = hero_->Anim()) {
    if (row.end_pose == StanceEndPose::ClearOverlay) anim->ClearTrack();
    if (row.end_pose == StanceEndPose::BaseIdle)
      anim->PlayNewStableAnimation(StringDefine::Animation::IDLE, true);
  }
  if (row.protects) host_->StanceProtect(false);
  host_->StanceAiming(false);
  // The callback moves to a local before it runs; the assignment below then empties the member,
  // because a moved-from std::function has no specified state.
  if (auto ended = std::move(on_end_)) ended();
  on_end_ = nullptr;
  host_->StanceHandBack();
}

}  // namespace Ravok::Controller
