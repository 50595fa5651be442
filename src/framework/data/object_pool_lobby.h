#pragma once
// The lobby's general pool: the first one that wakes is also
// ObjectPoolLobby::Instance(). It takes no part in the global-pool rule and
// builds no start-up pools when it wakes; starting, it becomes the pool of
// ObjectPool::instance() as any pool does.
#include "framework/data/object_pool.h"

namespace Vantor::Utilities::ObjectPool {

class ObjectPoolLobby : public ObjectPool {
 public:
  QC_COMPONENT(ObjectPoolLobby)
  static ObjectPoolLobby* Instance() { return instance_.Get(); }

 protected:
  void Awake() override {
    if (!instance_) instance_ = this;
  }

 private:
  static inline engine::Handle<ObjectPoolLobby> instance_;
};

}  // namespace Vantor::Utilities::ObjectPool
