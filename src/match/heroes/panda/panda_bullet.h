#pragma once
// Panda's bullets. A shot flies straight and shows its impact on what it
// strikes. The hook (skill A) flies out on its line from the bone of his
// arm, which it stays tied to, and comes back at twice the speed from its
// range or from the first player or enemy it touches; an enemy it touches,
// or anyone an opponent's hook touches, is dragged back with it and locked.
// The bomb (skill B) rolls along the ground under gravity, with no range,
// until it first touches a player or an enemy: then it stops, explodes and
// ends when the explosion has played; a bomb that falls off the map ends
// without one.
#include "match/heroes/common/hero_bullet.h"
#include "match/heroes/common/roll_motion.h"
#include "match/heroes/common/tether_motion.h"

namespace engine {
class SkeletonView;
}

namespace Ravok::Controller {

class AnimCtrl;

class PandaBullet : public HeroBullet {
 public:
  static constexpr std::string_view kAnchorBone = "gun_tip_moc";
  static constexpr std::string_view kRoll = "move";
  static constexpr std::string_view kExplode = "expl";
  static constexpr int kExplodeTrack = 1;

  PandaBullet(engine::Node& object, BasePools& pool) : HeroBullet(object, pool, Rows()) {}

  // The hook; `animation` is the caster's, read every frame for the anchor.
  // The caster outlives its hook (heroes stay for the whole match).
  void OnFireSkillA(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record, int layer,
                    AnimCtrl& animation);
  void OnFireSkillB(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record, int layer);

  void OnUpdate() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  const TetherMotion& Tether() const { return tether_; }
  using HeroBullet::Stopped;
  static const BulletRows& Rows();

 private:
  void HookTouches(const engine::Contact& contact);
  engine::SkeletonView* BombSkeleton() const;

  TetherMotion tether_;
  AnimCtrl* caster_ = nullptr;
};

}  // namespace Ravok::Controller
