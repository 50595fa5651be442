#pragma once
// Panda's pool in the match scene: his shot, the hook on its line, the
// rolling bomb, the shot's impact and the hook's range arrow
// (`prefabs/pools/panda.xml`).
#include "match/heroes/common/hero_pool.h"

namespace Ravok::Controller {

class PandaPools : public HeroPool<PandaPools> {
 public:
  QC_COMPONENT(PandaPools)
};

}  // namespace Ravok::Controller
