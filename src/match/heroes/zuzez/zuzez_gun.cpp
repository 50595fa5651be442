/*
 * Draws the kind of shot and takes each bullet from the pool, firing nothing when none is given.
 * Drawing and shooting are apart: the caller draws, waits out the delay, then passes the quick
 * flag to NormalAttack.
 */
#include "match/heroes/zuzez/zuzez_gun.h"

#include <algorithm>

#include "engine/physics/physics_layers.h"
#include "engine/services/random_source.h"

namespace Ravok::Controller {

ZuzezGun::Draw ZuzezGun::DrawOf(int roll) {
  // Of the rolls 0 to 99, 51 to 99 give the slow shot and 0 to 50 the quick one, so 49 against 51.
  if (roll > 50) return {.animation = "t2_hit", .delay = 0.4, .quick = false};
  return {.animation = "t2_hit2", .delay = 0.3, .quick = true};
}

ZuzezGun::Draw ZuzezGun::DrawShot() { return DrawOf(engine::RandomSource::Game().Range(0, 100)); }

void ZuzezGun::NormalAttack(engine::Vec2 position, engine::Vec2 direction, bool flag) {
  if (auto shot = TakeBullet(flag ? EnumDefine::ObjectName::BULLET_NORMAL : kSlowShotKey))
    shot->OnNormalFire(position, direction, NormalBullet, _bulletLayer);
}

void ZuzezGun::DoSkillA(engine::Vec2 position, engine::Vec2 direction) {
  if (auto blast = TakeBullet(EnumDefine::ObjectName::BULLET_SKILL_A))
    blast->OnFireSkillA(position, direction, SkillABullet, _bulletLayer);
}

std::shared_ptr<ZuzezBullet> ZuzezGun::SpreadOrbs(engine::Node& holder, std::string_view layer) {
  auto field = TakeBullet(EnumDefine::ObjectName::BULLET_SKILL_B);
  if (!field) return nullptr;
  // A negative lookup result becomes layer 0.
  field->OnAttackSkillB(std::max(engine::PhysicsLayers::Global().Find(layer), 0));
  engine::Node& object = field->SceneObject();
  object.SetParent(&holder, false);
  object.SetLocalPosition({0, 0});
  return field;
}

}  // namespace Ravok::Controller
