#pragma once
// Graves's pool in the match scene: his shells, the binding slug, the red
// bull, the muzzle flash, the shell's impact and the line he aims the slug
// with (`prefabs/pools/graves.xml`).
#include <string_view>

#include "match/heroes/common/hero_pool.h"

namespace Ravok::Controller {

class GravesPools : public HeroPool<GravesPools> {
 public:
  QC_COMPONENT(GravesPools)
};

}  // namespace Ravok::Controller
