/*
 * Looks up enemy records by kind; GetEnemyObject goes through GetEnemyData, whose pointer leads
 * into the map and must not outlive the entry.
 */
#include "framework/data/enemy_config_data.h"

namespace Ravok::Controller {

const EnemyConfig* EnemyConfigData::GetEnemyData(EnumDefine::ENEMY kind) const {
  auto it = EnemyData.find(kind);
  return it == EnemyData.end() ? nullptr : &it->second;
}

std::string EnemyConfigData::GetEnemyObject(EnumDefine::ENEMY kind) const {
  const EnemyConfig* config = GetEnemyData(kind);
  return config ? config->Object : std::string();
}

}  // namespace Ravok::Controller
