/*
 * Starts a timer routine on enable and stops it on disable, so each enable waits the full Timer
 * before the node goes back to the pool.
 */
#include "framework/data/auto_destroy.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "framework/data/object_pool.h"

namespace Vantor::Utilities::ObjectPool {

void AutoDestroy::Bind(engine::Binder& binder) { binder.Field("timer", Timer); }

void AutoDestroy::OnEnable() { scheduled_ = StartRoutine(AfterTimer()); }

void AutoDestroy::OnDisable() {
  // Without this, a timer left from an earlier use could recycle the node too soon after it is
  // enabled again.
  StopRoutine(scheduled_);
  scheduled_ = {};
}

engine::Routine AutoDestroy::AfterTimer() {
  co_await engine::Seconds(Timer);
  IeSpawPool();
}

void AutoDestroy::IeSpawPool() { ObjectPool::Recycle(GetNode()); }

}  // namespace Vantor::Utilities::ObjectPool
