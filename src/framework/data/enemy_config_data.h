#pragma once
// Stats and templates of the offline enemies, by kind. Read from a data file
// by GameDataFile; read-only after.
#include <map>
#include <string>

#include "framework/data/enum_define.h"

namespace Ravok::Controller {

struct EnemyConfig {
  float HP = 0, Damage = 0, Speed = 0;  // speed in world units a second
  float BulletSpeed = 0, BulletDmg = 0, BulletDistance = 0;
  std::string Object;  // the enemy's template; empty until its layout exists
};

using EnemyDictionary = std::map<EnumDefine::ENEMY, EnemyConfig>;

struct EnemyConfigData {
  EnemyDictionary EnemyData;

  // None (nullptr, or an empty text) for a kind without an entry.
  const EnemyConfig* GetEnemyData(EnumDefine::ENEMY kind) const;
  std::string GetEnemyObject(EnumDefine::ENEMY kind) const;
};

}  // namespace Ravok::Controller
