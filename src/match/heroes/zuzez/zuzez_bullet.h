#pragma once
// Zuzez's bullets. A shot flies straight and shows its impact on what it
// strikes. The blast (skill A) stays where it went off: an opponent's blast
// throws back every player near it, and the blast's own particles are its
// picture; when they end it leaves the world. The orb field (skill B) is a
// ring of orbs circling her for 5 s that hurt what they touch, every touch
// anew, and burst where she is when it ends.
#include "match/heroes/common/hero_bullet.h"
#include "match/heroes/common/orbit_motion.h"

namespace Ravok::Controller {

class ZuzezBullet : public HeroBullet {
 public:
  static constexpr float kFieldSeconds = 5;
  static constexpr float kOrbDamage = 10;

  ZuzezBullet(engine::Node& object, BasePools& pool) : HeroBullet(object, pool, Rows()) {}

  void OnFireSkillA(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record, int layer);
  void OnAttackSkillB(int layer);

  void OnUpdate() override;
  // The blast's own object is not handed back here: it leaves with the
  // blast's entity, once its particles end.
  void DestroyEffect(float seconds, engine::Node& effect) override;

  const OrbitMotion& Orbs() const { return orbs_; }
  static const BulletRows& Rows();

 protected:
  void OnDestroyed() override;

 private:
  OrbitMotion orbs_;
  float elapsed_ = 0;
  float blast_seconds_ = 0;
};

}  // namespace Ravok::Controller
