#pragma once
// A match scene's pool of bullets, effects, markers and map items: copies of
// its templates made ahead and handed out by their BaseObject key, first in,
// first out. When it wakes it makes one batch of each template a frame (so
// that a long list does not stall a frame) and, one frame after the last,
// says SpawnPoolDone; until then a key may have no copies, and GetObject
// gives none. An empty queue gets another batch of every template of its
// key, under new groups named like the first.
//
// The pool ends with its scene, and so do the delayed returns it runs
// (ReturnAfter): a timer never hands an object to a later scene's pool.
// In a layout: `<component type="BasePools" templates="Templates/Puff*8 ..."/>`.
#include <cstddef>
#include <vector>

#include "engine/scene/component.h"
#include "framework/data/base_object.h"
#include "framework/data/keyed_queue_pool.h"

namespace Ravok::Controller {

class BasePools : public engine::Component {
 public:
  QC_COMPONENT(BasePools)
  using ObjectInPool = Vantor::Utilities::ObjectPool::ObjectInPool;

  void Bind(engine::Binder& binder) override;

  // An idle copy, activated; none for a key without a queue (not made yet,
  // or no template of it).
  engine::Node* GetObject(EnumDefine::ObjectName key);
  // Back to its queue and group, inactive; a copy already queued is left alone.
  void TakeOffToPool(engine::Node& object);
  // Takes the object back after `seconds`, unless it, or this pool, is gone first.
  void ReturnAfter(double seconds, engine::Node& object);

  bool SpawnPoolDone() const { return spawn_pool_done_; }
  size_t Queued(EnumDefine::ObjectName key) const { return _dictionPool.Queued(key); }

  std::vector<ObjectInPool> _listObject;  // set before the pool wakes

 protected:
  void Awake() override;

 private:
  static EnumDefine::ObjectName KeyOf(const BaseObject& object) { return object.ObjectName; }
  engine::Routine Fill();

  Vantor::Utilities::ObjectPool::KeyedQueuePool<EnumDefine::ObjectName, BaseObject, &BasePools::KeyOf>
      _dictionPool;
  bool spawn_pool_done_ = false;
};

}  // namespace Ravok::Controller
