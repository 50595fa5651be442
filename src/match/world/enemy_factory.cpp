/*
 * Keeps one table for the whole process, with enemy makers by kind and a single bullet maker, and
 * looks them up as pointers into it.
 */
#include "match/world/enemy_factory.h"

#include <map>

namespace Ravok::Controller {
namespace {

struct Table {
  std::map<EnumDefine::ENEMY, EnemyFactory::Maker> enemies;
  EnemyFactory::BulletMaker bullet;
};

Table& TheTable() {
  // Built on first use, so it is ready however early a registration runs.
  static Table table;
  return table;
}

}  // namespace

void EnemyFactory::Register(EnumDefine::ENEMY kind, Maker maker) {
  // A second maker for the same kind replaces the first.
  TheTable().enemies[kind] = std::move(maker);
}

void EnemyFactory::SetBulletMaker(BulletMaker maker) { TheTable().bullet = std::move(maker); }

void EnemyFactory::Clear() { TheTable() = {}; }

const EnemyFactory::Maker* EnemyFactory::Find(EnumDefine::ENEMY kind) {
  auto found = TheTable().enemies.find(kind);
  // An empty maker counts as none, so a non-null result can be called.
  return found != TheTable().enemies.end() && found->second ? &found->second : nullptr;
}

const EnemyFactory::BulletMaker* EnemyFactory::Bullet() {
  return TheTable().bullet ? &TheTable().bullet : nullptr;
}

}  // namespace Ravok::Controller
