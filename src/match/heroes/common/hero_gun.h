#pragma once
// The gun base of the twelve heroes: a hero's gun takes its bullets from its
// own pool through the entity world and fires them on the gun's physics
// layer, one at a time or as a volley; a plain shot is one bullet from the
// normal template unless the hero's gun says otherwise. When the pool has no bullet to give
// (a key without a template, or a pool still filling) that shot is skipped.
// Delayed shots and other timed steps run on the pool (CastTimeline), so
// they end with the match scene, or sooner with the gun; they hold copies
// of what they need, never the gun itself.
#include <functional>
#include <memory>
#include <vector>

#include "match/heroes/common/cast_timeline.h"
#include "match/rules/sky_drop.h"
#include "match/rules/volley.h"
#include "match/world/base_bullets.h"
#include "match/world/base_guns.h"
#include "match/world/entities_mgr.h"

namespace Ravok::Controller {

template <typename Bullet, typename Pool>
class HeroGun : public BaseGuns {
 public:
  using BULLET = BaseBullets::BULLET;

  HeroGun(const PropertiesGun& record, int bullet_layer) : BaseGuns(record) { _bulletLayer = bullet_layer; }
  int BulletLayer() const { return _bulletLayer; }

  using BaseGuns::NormalAttack;
  // The standard shot: one bullet from the normal template along `direction`.
  void NormalAttack(engine::Vec2 position, engine::Vec2 direction) override {
    if (auto shot = TakeBullet(EnumDefine::ObjectName::BULLET_NORMAL))
      shot->OnNormalFire(position, direction, NormalBullet, _bulletLayer);
  }

  // A bullet from the hero's pool under `key`, registered with the entity
  // world but not fired; none when the pool or the world cannot give one.
  static std::shared_ptr<Bullet> TakeBullet(EnumDefine::ObjectName key) {
    EntitiesMgr* world = EntitiesMgr::Instance();
    Pool* pool = Pool::Instance();
    if (!world || !pool) return nullptr;
    return world->template GetBullet<Bullet>(pool, key);
  }
  // One bullet fired from `position` along `direction` (unit) as `type`.
  static std::shared_ptr<Bullet> Shoot(EnumDefine::ObjectName key, engine::Vec2 position,
                                       engine::Vec2 direction, const PropertiesBullet& record, int layer,
                                       BULLET type) {
    auto bullet = TakeBullet(key);
    if (bullet) bullet->Fire(position, direction, record, layer, type);
    return bullet;
  }

 protected:
  // Every shot of `volley` from `position` about `heading`: the undelayed
  // ones now, the others later on the pool.
  void FireVolley(const match::Volley& volley, EnumDefine::ObjectName key, engine::Vec2 position,
                  engine::Vec2 heading, const PropertiesBullet& record, BULLET type) const {
    std::vector<CastTimeline::Step> later;
    for (const match::PlannedShot& shot : match::PlanVolley(volley, position, heading)) {
      if (shot.delay_seconds <= 0) {
        Shoot(key, shot.origin, shot.direction, record, _bulletLayer, type);
        continue;
      }
      later.push_back({shot.delay_seconds, [key, shot, record, layer = _bulletLayer, type] {
                         Shoot(key, shot.origin, shot.direction, record, layer, type);
                       }});
    }
    if (!later.empty()) After(std::move(later));
  }
  // Every piece of `drop` around the caster's x moved along `stick_x` by
  // `record.Distance`, let fall with the bullet's OnFireSkillB: the
  // undelayed ones now, the others later on the pool.
  void FireSkyDrop(const match::SkyDrop& drop, EnumDefine::ObjectName key, float caster_x, float stick_x,
                   engine::Vec2 direction, const PropertiesBullet& record) const {
    std::vector<CastTimeline::Step> later;
    for (const match::PlannedDrop& piece : match::PlanSkyDrop(drop, caster_x, stick_x, record.Distance)) {
      auto fall = [key, piece, direction, record, layer = _bulletLayer] {
        if (auto bullet = TakeBullet(key)) bullet->OnFireSkillB(piece.origin, direction, record, layer);
      };
      if (piece.delay_seconds <= 0)
        fall();
      else
        later.push_back({piece.delay_seconds, fall});
    }
    if (!later.empty()) After(std::move(later));
  }
  // Timed steps on the hero's pool, for as long as the scene lasts; none
  // run when there is no pool.
  void After(std::vector<CastTimeline::Step>&& steps) const {
    Pool* pool = Pool::Instance();
    if (!pool) return;
    CastTimeline::Run(*pool, std::move(steps), {.life = life_, .object = pool->NodeHandle(), .locked = {}});
  }

 private:
  // The life of the gun's timed steps.
  std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

}  // namespace Ravok::Controller
