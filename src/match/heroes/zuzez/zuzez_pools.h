#pragma once
// Zuzez's pool in the match scene: her two kinds of shot (keys 0 and 13),
// the blast (1), the orb field (2) and their impacts (6, 8)
// (`prefabs/pools/zuzez.xml`).
#include "match/heroes/common/hero_pool.h"

namespace Ravok::Controller {

class ZuzezPools : public HeroPool<ZuzezPools> {
 public:
  QC_COMPONENT(ZuzezPools)
};

}  // namespace Ravok::Controller
