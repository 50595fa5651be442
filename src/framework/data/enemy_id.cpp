/*
 * Reads the enemy number through an int, so that it can be range-checked before it is narrowed to
 * ObjectID's uint8_t.
 */
#include "framework/data/enemy_id.h"

#include <cstdint>

#include "engine/scene/binder.h"

namespace Ravok::Controller {

void EnemyID::Bind(engine::Binder& binder) {
  int kind = static_cast<int>(ObjectID);
  binder.Field("kind", kind);
  // The cast below would turn 256 into 0, which is SOLDIER_LEVEL_1.
  if (kind < 0 || kind > UINT8_MAX) binder.Fail("kind is not an enemy number");
  ObjectID = static_cast<EnumDefine::ENEMY>(kind);
}

}  // namespace Ravok::Controller
