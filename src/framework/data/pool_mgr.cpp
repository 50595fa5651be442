/*
 * Runs a keyed queue pool whose batches are made over several frames: Bind reads the templates,
 * Awake starts Fill, and the other calls take from and return to the queues. GetObject gives none
 * for a key without a queue, as while Fill has yet to reach its template.
 */
#include "framework/data/pool_mgr.h"

#include "engine/scene/binder.h"
#include "engine/scene/routine.h"

namespace Ravok::Controller {

void PoolMgr::Bind(engine::Binder& binder) { _listBullet = ObjectInPool::Bind(binder, "templates"); }

void PoolMgr::Awake() {
  _instance = this;
  GetNode().KeepAcrossScenes();
  StartRoutine(Fill());
}

engine::Routine PoolMgr::Fill() {
  // One template a frame, so that a long list does not stall one frame.
  for (size_t i = 0; i < _listBullet.size(); ++i) {
    _dictionPool.MakeBatch(GetNode(), _listBullet[i]);
    co_await engine::EndOfFrame();
  }
  co_await engine::EndOfFrame();
}

engine::Node* PoolMgr::GetObject(EnumDefine::ObjectName key) {
  if (!_dictionPool.HasQueue(key)) return nullptr;
  if (_dictionPool.Queued(key) == 0) _dictionPool.Refill(GetNode(), _listBullet, key);
  return _dictionPool.Take(key);
}

void PoolMgr::TakeOffToPool(engine::Node& object) { _dictionPool.Return(GetNode(), object); }

}  // namespace Ravok::Controller
