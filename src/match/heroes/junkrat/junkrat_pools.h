#pragma once
// Junkrat's pool in the match scene: his shot and turret shell, his
// grenades, the turret itself, their flash and impacts, and the arc preview
// of skill B (`prefabs/pools/junkrat.xml`).
#include "match/heroes/common/hero_pool.h"

namespace Ravok::Controller {

class JunkratPools : public HeroPool<JunkratPools> {
 public:
  QC_COMPONENT(JunkratPools)
};

}  // namespace Ravok::Controller
