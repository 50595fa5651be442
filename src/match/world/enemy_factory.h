#pragma once
// The table by which the entity world builds offline enemies and their
// bullets without knowing them: the offline stages register, under each
// enemy kind, what wraps an instantiated enemy body (with its record and
// the entity it hunts), and what makes an entity of one pooled enemy
// bullet. A kind without a maker yields no enemy. Filled once at start.
#include <functional>
#include <memory>

#include "engine/scene/node.h"
#include "framework/data/enemy_config_data.h"
#include "framework/data/enum_define.h"
#include "match/world/base_ctrl.h"

namespace Ravok::Controller {

class EntitiesMgr;

class EnemyFactory {
 public:
  // Wraps an enemy body in its entity (made with MakeEntity).
  using Maker = std::function<std::shared_ptr<BaseCtrl>(engine::Node& body, const EnemyConfig& record,
                                                        const std::shared_ptr<BaseCtrl>& target)>;
  // An entity on a copy of `key` from the enemies' pool, registered in
  // `world`; none while the pool has no copy.
  using BulletMaker =
      std::function<std::shared_ptr<BaseCtrl>(EntitiesMgr& world, EnumDefine::ObjectName key)>;

  static void Register(EnumDefine::ENEMY kind, Maker maker);
  static void SetBulletMaker(BulletMaker maker);
  // Empties the table (tests).
  static void Clear();

  // None for a kind that registered nothing.
  static const Maker* Find(EnumDefine::ENEMY kind);
  static const BulletMaker* Bullet();
};

}  // namespace Ravok::Controller
