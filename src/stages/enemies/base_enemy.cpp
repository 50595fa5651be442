/*
 * Gives an enemy its hit points, health bar, stun and death. The constructor ties the body's hit
 * relay to UpdateHealth and PlayStatusFX; a blow goes from there to the bar, the flinch and the
 * HUD, and at the end to Die. The stun is kept as an end time on the game clock, so nothing has to
 * count it down.
 */
#include "stages/enemies/base_enemy.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "framework/data/string_define.h"
#include "match/character/base_characters.h"
#include "match/character/character_routines.h"
#include "match/world/collision_events.h"
#include "match/world/offline_stage.h"
#include "match/world/status_effect.h"

namespace Ravok::Controller {

BaseEnemy::BaseEnemy(engine::Node& object, const EnemyConfig& record, const std::shared_ptr<BaseCtrl>& target,
                     bool boss)
    : BaseCtrl(object), _record(record), _target(target), _totalHP(record.HP), _remainHP(record.HP) {
  object.SetTag(std::string(boss ? StringDefine::TAG::ENEMY_BOSS : StringDefine::TAG::ENEMY));
  _rigid2D = object.GetComponent<engine::RigidBody>();
  if (engine::Node* bar = object.Find("Healthy/HealthBar"))
    _healthBar = bar->GetComponent<engine::SpriteRenderer>();
  // Parts already on the body are reused, so a second entity on it adds no duplicates.
  auto* routines = object.GetComponent<CharacterRoutines>();
  routines_ = routines ? routines : &object.AddComponent<CharacterRoutines>();
  auto* relay = object.GetComponent<CollisionEvents>();
  _relay = relay ? relay : &object.AddComponent<CollisionEvents>();
  std::weak_ptr<bool> alive = alive_;
  _relay->SetEventListener(nullptr, nullptr);
  _relay->SetEventCollision(
      [this, alive](float damage) {
        // The token is tested first, because IsDestroyed() itself reads the entity.
        if (alive.lock() && !IsDestroyed()) UpdateHealth(damage);
      },
      [this, alive](uint8_t type, float time) {
        if (alive.lock() && !IsDestroyed()) PlayStatusFX(type, time);
      });
  DrawHealthBar();
}

void BaseEnemy::OnUpdate() {
  if (!_isDie && !IsStunned()) Behave();
}

void BaseEnemy::OnDestroyed() {
  if (_relay) _relay->SetEventCollision(nullptr, nullptr);
}

bool BaseEnemy::IsStunned() const { return engine::Clock::Current().Time() < stunned_until_; }

void BaseEnemy::UpdateHealth(float damage) {
  // The rest is not clamped: 100 less a blow of 130 leaves -30, and the HUD gets the whole -130.
  _remainHP -= damage;
  DrawHealthBar();
  HitReaction();
  if (HasSceneObject()) {
    if (OfflineHud* hud = OfflineHud::Instance()) {
      engine::Vec2 at = Transform().WorldPosition();
      hud->ToastDame({at.x, at.y + kDamageRise}, false, -damage);
    }
  }
  // A dead enemy can still lose hit points here; the flag keeps Die from running twice.
  if (_remainHP <= 0 && !_isDie) Die();
}

void BaseEnemy::Die() {
  // Set before the body is checked, so an enemy whose body is gone still counts as dead.
  _isDie = true;
  if (!HasSceneObject()) return;
  for (auto* collider : SceneObject().GetComponents<engine::Collider>()) collider->SetEnabled(false);
  if (_rigid2D) _rigid2D->SetGravityScale(0);
}

void BaseEnemy::PlayStatusFX(uint8_t type, float time) {
  // The later end wins: a stun of 3 at second 10 ends at 13, and one of 1 at second 11 leaves it
  // there.
  stunned_until_ = std::max(stunned_until_, engine::Clock::Current().Time() + time);
  if (routines_ && HasSceneObject()) routines_->StartRoutine(PlayStatusEffect(&SceneObject(), type, time));
}

void BaseEnemy::DrawHealthBar() {
  if (!_healthBar) return;
  const float width = BaseCharacters::HealthFraction(_remainHP, _totalHP) * kHealthBarWidth;
  _healthBar->SetSize({width, kHealthBarHeight});
  // A picture of no width would be drawn at its own size: an empty bar is off.
  _healthBar->GetNode().SetActive(width > 0);
}

}  // namespace Ravok::Controller
