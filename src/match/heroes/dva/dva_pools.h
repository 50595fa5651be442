#pragma once
// Dva's pool in the match scene: her blaster's shots with their flash and
// impact, the missiles of skill B with their blast, and the mark where the
// missiles will fall (`prefabs/pools/dva.xml`).
#include "match/heroes/common/hero_pool.h"

namespace Ravok::Controller {

class DvaPools : public HeroPool<DvaPools> {
 public:
  QC_COMPONENT(DvaPools)
};

}  // namespace Ravok::Controller
