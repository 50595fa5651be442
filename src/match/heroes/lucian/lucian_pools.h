#pragma once
// Lucian's pool in the match scene: the one shot all his attacks fire,
// its splash and its impact, and the mark of skill B
// (`prefabs/pools/lucian.xml`).
#include "match/heroes/common/hero_pool.h"

namespace Ravok::Controller {

class LucianPools : public HeroPool<LucianPools> {
 public:
  QC_COMPONENT(LucianPools)
};

}  // namespace Ravok::Controller
