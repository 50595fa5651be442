#pragma once
// Lucian's water shot, the one bullet of all his attacks: it flies straight
// with a splash at the muzzle and shows its impact where it strikes.
#include "match/heroes/common/hero_bullet.h"

namespace Ravok::Controller {

class LucianBullet : public HeroBullet {
 public:
  LucianBullet(engine::Node& object, BasePools& pool) : HeroBullet(object, pool, Rows()) {}

  static const BulletRows& Rows();
};

}  // namespace Ravok::Controller
