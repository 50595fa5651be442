/*
 * Runs a stun's effect as a routine, from taking a pooled copy to giving it back. Other code runs
 * between frames and may destroy the body, the copy or the pool, so all three are held by handles
 * and tested again after each wait.
 */
#include "match/world/status_effect.h"

#include "engine/anim/skeleton_view.h"
#include "engine/scene/clock.h"
#include "engine/scene/handle.h"
#include "match/world/general_pools.h"

namespace Ravok::Controller {

engine::Routine PlayStatusEffect(engine::Handle<engine::Node> host, uint8_t status_type, float seconds) {
  EnumDefine::ObjectName key;
  // An unknown status leaves before a copy is taken, so there is nothing to give back.
  if (status_type == kBindEffect)
    key = EnumDefine::ObjectName::BIND_FX;
  else if (status_type == kFreezeEffect)
    key = EnumDefine::ObjectName::FREEZE_FX;
  else
    co_return;
  engine::Handle<GeneralPools> pool = GeneralPools::Instance();
  engine::Node* made = pool && host ? pool->GetObject(key) : nullptr;
  if (!made) co_return;
  engine::Handle<engine::Node> effect = made;
  effect->SetParent(host.Get(), false);
  effect->SetLocalPosition({0, 0});
  // Looked up anew at each use, so no skeleton pointer is kept across a wait.
  auto skeleton = [&effect]() -> engine::Skeleton* {
    auto* view = effect ? effect->GetComponentInChildren<engine::SkeletonView>(true) : nullptr;
    return view ? &view->GetSkeleton() : nullptr;
  };
  if (engine::Skeleton* tracks = skeleton()) {
    tracks->SetAnimation(0, "start", false);
    tracks->AddAnimation(0, "midle", true);
  }
  // Time is added after each wait: with seconds = 1 and frames of 0.25 s, the loop waits four
  // times. Zero or less skips it and goes straight to "end".
  for (float elapsed = 0; elapsed < seconds; elapsed += engine::Clock::Current().DeltaTime()) {
    if (!effect || !host || !pool) co_return;  // the scene is gone, and the effect with it
    if (host->WorldPosition().y < kStatusFallenDepth) {
      // Goes back at once, without the closing animation.
      pool->TakeOffToPool(*effect);
      co_return;
    }
    co_await engine::NextFrame();
  }
  if (!effect || !pool) co_return;
  if (engine::Skeleton* tracks = skeleton()) tracks->SetAnimation(0, "end", false);
  // The pool does the waiting, so the routine finishes here while "end" is still playing.
  pool->ReturnAfter(kStatusEndSeconds, *effect);
}

}  // namespace Ravok::Controller
