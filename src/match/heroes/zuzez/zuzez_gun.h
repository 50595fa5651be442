#pragma once
// Zuzez's focus. Every shot is one of two kinds, drawn anew for each shot
// on each screen: the quick one leaves 0.3 s after the attack begins, the
// slow one 0.4 s after, each from its own template. Skill A sets off the
// blast where her hand is; skill B's orb field is spread by the caster
// itself (SpreadOrbs), never by the gun.
#include <memory>
#include <string_view>

#include "match/heroes/common/hero_gun.h"
#include "match/heroes/zuzez/zuzez_bullet.h"
#include "match/heroes/zuzez/zuzez_pools.h"

namespace Ravok::Controller {

class ZuzezGun : public HeroGun<ZuzezBullet, ZuzezPools> {
 public:
  // The slow kind's template: key 13, which her pool holds as a second shot.
  static constexpr auto kSlowShotKey = EnumDefine::ObjectName::DIRECTION_FLAG;

  // One drawn kind of shot: its pose, its delay, and whether it is the quick one.
  struct Draw {
    std::string_view animation;
    double delay = 0;
    bool quick = false;
  };
  // The kind for a draw of 0 to 99: above 50 the slow one, else the quick one.
  static Draw DrawOf(int roll);
  // A fresh draw.
  static Draw DrawShot();

  using HeroGun::HeroGun;

  // Every shot of hers is drawn: one without a draw fires nothing.
  void NormalAttack(engine::Vec2 /*position*/, engine::Vec2 /*direction*/) override {}
  void NormalAttack(engine::Vec2 position, engine::Vec2 direction, bool flag) override;
  void DoSkillA(engine::Vec2 position, engine::Vec2 direction) override;

  // An orb field around `holder` on the layer named `layer`, which it follows.
  static std::shared_ptr<ZuzezBullet> SpreadOrbs(engine::Node& holder, std::string_view layer);
};

}  // namespace Ravok::Controller
