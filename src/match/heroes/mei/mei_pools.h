#pragma once
// Mei's pool in the match scene: her shots and their impacts, the icicles
// of her skill B and the mark of where they fall (`prefabs/pools/mei.xml`).
#include "match/heroes/common/hero_pool.h"

namespace Ravok::Controller {

class MeiPools : public HeroPool<MeiPools> {
 public:
  QC_COMPONENT(MeiPools)
};

}  // namespace Ravok::Controller
