/*
 * Makes the copies over several frames in a routine, then hands them out by key and takes them
 * back, at once or after a delay.
 */
#include "match/world/base_pools.h"

#include "engine/scene/binder.h"
#include "engine/scene/routine.h"

namespace Ravok::Controller {

void BasePools::Bind(engine::Binder& binder) { _listObject = ObjectInPool::Bind(binder, "templates"); }

void BasePools::Awake() { StartRoutine(Fill()); }

engine::Routine BasePools::Fill() {
  for (const ObjectInPool& entry : _listObject) {
    _dictionPool.MakeBatch(GetNode(), entry);
    co_await engine::EndOfFrame();
  }
  co_await engine::EndOfFrame();
  spawn_pool_done_ = true;
}

engine::Node* BasePools::GetObject(EnumDefine::ObjectName key) {
  if (!_dictionPool.HasQueue(key)) return nullptr;
  // Refilling comes before Take, so that a drained queue can still yield a copy.
  if (_dictionPool.Queued(key) == 0) _dictionPool.Refill(GetNode(), _listObject, key);
  return _dictionPool.Take(key);
}

void BasePools::TakeOffToPool(engine::Node& object) { _dictionPool.Return(GetNode(), object); }

void BasePools::ReturnAfter(double seconds, engine::Node& object) {
  // Captures a handle, not a raw pointer, so a node destroyed during the wait is noticed and
  // skipped.
  CallAfter(seconds, [this, handle = engine::Handle<engine::Node>(&object)] {
    if (handle) TakeOffToPool(*handle);
  });
}

}  // namespace Ravok::Controller
