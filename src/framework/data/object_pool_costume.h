#pragma once
// The costume screens' general pool; a pool like any other, apart by type
// so that a costume screen finds its own.
#include "framework/data/object_pool.h"

namespace Vantor::Utilities::ObjectPool {

class ObjectPoolCostume : public ObjectPool {
 public:
  QC_COMPONENT(ObjectPoolCostume)
};

}  // namespace Vantor::Utilities::ObjectPool
