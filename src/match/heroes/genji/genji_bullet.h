#pragma once
// Genji's throwing star: it leaves upright with no flash, flies straight to
// the end of its range spinning as it goes (the spin leaves its path
// alone), and shows its impact and ends on what it strikes.
#include "match/heroes/common/hero_bullet.h"

namespace Ravok::Controller {

class GenjiBullet : public HeroBullet {
 public:
  static constexpr float kSpinDegrees = 25;  // a frame

  GenjiBullet(engine::Node& object, BasePools& pool) : HeroBullet(object, pool, Rows()) {}

  void OnNormalFire(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                    int layer) override;
  void OnUpdate() override;

  static const BulletRows& Rows();
};

}  // namespace Ravok::Controller
