#pragma once
// Zido's pool in the match scene: his arrows, their flashes and impacts and
// his two aim marks (`prefabs/pools/zido.xml`).
#include "match/heroes/common/hero_pool.h"

namespace Ravok::Controller {

class ZidoPools : public HeroPool<ZidoPools> {
 public:
  QC_COMPONENT(ZidoPools)
};

}  // namespace Ravok::Controller
