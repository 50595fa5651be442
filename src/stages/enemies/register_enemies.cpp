/*
 * Fills the enemy factory from one table of kinds and registers the enemies' pool component. Each
 * kind gets a maker that builds the same BaseEnemy and differs only in its boss flag, which picks
 * the body's tag. A separate bullet maker asks the entity world for an EnemyBulletBase on a pooled
 * copy.
 */
#include "stages/enemies/register_enemies.h"

#include <array>

#include "engine/scene/component_registry.h"
#include "match/world/enemy_factory.h"
#include "match/world/entities_mgr.h"
#include "stages/enemies/base_enemy.h"
#include "stages/enemies/enemy_bullet_base.h"
#include "stages/enemies/enemy_pools.h"

namespace Ravok::Controller {
namespace {

// One row of the table: an enemy id and whether its body is tagged as a boss.
struct Kind {
  EnumDefine::ENEMY id;
  bool boss;
};

// Every kind of the stages; the player's stand-in (10) and 9 are none.
// Until each kind has its own behaviour they share the base's: hit
// points, bar, damage numbers, stuns and death.
constexpr std::array<Kind, 16> kKinds = {{
    {EnumDefine::ENEMY::SOLDIER_LEVEL_1, false},
    {EnumDefine::ENEMY::SOLDIER_LEVEL_2, false},
    {EnumDefine::ENEMY::SNIPER_LEVEL_1, false},
    {EnumDefine::ENEMY::SNIPER_LEVEL_2, false},
    {EnumDefine::ENEMY::HELICOPTER_LEVEL_1, false},
    {EnumDefine::ENEMY::TANK_BOSS_LV1, true},
    {EnumDefine::ENEMY::TANK_SOLDIER_LEVEL_1, false},
    {EnumDefine::ENEMY::TANK_SOLDIER_LV_2, false},
    {EnumDefine::ENEMY::DRONE_LV1, false},
    {EnumDefine::ENEMY::DRONE_LV2, false},
    {EnumDefine::ENEMY::ROBOT_MECHS, true},
    {EnumDefine::ENEMY::PLANE_SOLDIER, false},
    {EnumDefine::ENEMY::SPACE_SHIP, false},
    {EnumDefine::ENEMY::ZUZEZ_BOSS, true},
    {EnumDefine::ENEMY::ZUZEZ_BOSS_NORMAL, true},
    {EnumDefine::ENEMY::ZUZEZ_BOSS_HARD, true},
}};

}  // namespace

void RegisterEnemies(engine::ComponentRegistry& registry) {
  registry.Add<EnemyPools>();
  // A new kind of this sort needs only a row in kKinds; an id left out gets no maker here.
  for (const Kind& kind : kKinds)
    EnemyFactory::Register(kind.id, [boss = kind.boss](engine::Node& body, const EnemyConfig& record,
                                                       const std::shared_ptr<BaseCtrl>& target) {
      return MakeEntity<BaseEnemy>(body, record, target, boss);
    });
  EnemyFactory::SetBulletMaker(
      [](EntitiesMgr& world, EnumDefine::ObjectName key) -> std::shared_ptr<BaseCtrl> {
        // The pool is looked up on each call and not kept, since it goes with its scene and
        // another may follow.
        return world.GetBullet<EnemyBulletBase>(EnemyPools::Instance(), key);
      });
}

}  // namespace Ravok::Controller
