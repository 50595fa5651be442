#pragma once
// Genji's pool in the match scene: his stars, their impact and his shadow
// clone (`prefabs/pools/genji.xml`).
#include "match/heroes/common/hero_pool.h"

namespace Ravok::Controller {

class GenjiPools : public HeroPool<GenjiPools> {
 public:
  QC_COMPONENT(GenjiPools)
};

}  // namespace Ravok::Controller
