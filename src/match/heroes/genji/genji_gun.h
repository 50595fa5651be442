#pragma once
// Genji's bracer: a shot is one star; skill A (the stance) fires nothing,
// and skill B (the shadow) never reaches the gun.
#include "match/heroes/common/hero_gun.h"
#include "match/heroes/genji/genji_bullet.h"
#include "match/heroes/genji/genji_pools.h"

namespace Ravok::Controller {

class GenjiGun : public HeroGun<GenjiBullet, GenjiPools> {
 public:
  using HeroGun::HeroGun;
};

}  // namespace Ravok::Controller
