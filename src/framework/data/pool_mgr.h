#pragma once
// The match's pool of bullets, effects and markers, keyed by the BaseObject
// of each template. It survives scene loads and makes its copies ahead, one
// template a frame from when it wakes; an empty queue gets another batch of
// every template of its key before it hands one out. The last pool that
// woke is Instance(). In a layout: `templates="Templates/Bullet*20 ..."`.
#include <vector>

#include "engine/scene/component.h"
#include "framework/data/base_object.h"
#include "framework/data/keyed_queue_pool.h"

namespace Ravok::Controller {

class PoolMgr : public engine::Component {
 public:
  QC_COMPONENT(PoolMgr)
  using ObjectInPool = Vantor::Utilities::ObjectPool::ObjectInPool;

  static PoolMgr* Instance() { return _instance.Get(); }

  void Bind(engine::Binder& binder) override;

  // An idle copy, activated; none for a key without a queue.
  engine::Node* GetObject(EnumDefine::ObjectName key);
  // Back to its queue and group, inactive; a copy already queued is left alone.
  void TakeOffToPool(engine::Node& object);
  size_t Queued(EnumDefine::ObjectName key) const { return _dictionPool.Queued(key); }

  std::vector<ObjectInPool> _listBullet;  // set before the pool wakes

 protected:
  void Awake() override;

 private:
  static EnumDefine::ObjectName KeyOf(const BaseObject& object) { return object.ObjectName; }
  engine::Routine Fill();

  static inline engine::Handle<PoolMgr> _instance;
  Vantor::Utilities::ObjectPool::KeyedQueuePool<EnumDefine::ObjectName, BaseObject, &PoolMgr::KeyOf>
      _dictionPool;
};

}  // namespace Ravok::Controller
