#pragma once
// Jinx's pool in the match scene: her shot, mine and rocket, their flashes
// and blasts, and the arc preview both skills aim with
// (`prefabs/pools/jinx.xml`).
#include "match/heroes/common/hero_pool.h"

namespace Ravok::Controller {

class JinxPools : public HeroPool<JinxPools> {
 public:
  QC_COMPONENT(JinxPools)
};

}  // namespace Ravok::Controller
