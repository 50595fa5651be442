#pragma once
// The base of the computer enemies of offline play: an entity on an
// instantiated enemy body, with its record (hit points, speeds, bullets)
// and the hero it hunts. Its body carries the tag "Enemy" ("EnemyBoss" for
// a boss) and a hit relay bound to its two actions: take-damage to
// UpdateHealth and the offline stun to PlayStatusFX. An enemy takes no
// knock-back and no lock.
//
// The body's parts, each optional: "Healthy/HealthBar" (a sprite, 2.85 x
// 0.48 at full), a rigid body and its colliders. Its timed work runs on a
// routine host on the body, so it ends quietly with the scene.
#include <cstdint>
#include <memory>

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "framework/data/enemy_config_data.h"
#include "match/world/base_ctrl.h"

namespace Ravok::Controller {

class CharacterRoutines;
class CollisionEvents;

class BaseEnemy : public BaseCtrl {
 public:
  static constexpr float kHealthBarWidth = 2.85f;
  static constexpr float kHealthBarHeight = 0.48f;
  // Damage numbers float this high above the body's origin, units.
  static constexpr float kDamageRise = 1.0f;

  BaseEnemy(engine::Node& object, const EnemyConfig& record, const std::shared_ptr<BaseCtrl>& target,
            bool boss);

  // The enemy's own behaviour, while it is neither stunned nor dead.
  void OnUpdate() override;
  void OnDestroyed() override;

  // Hit points fall by `damage` (a negative one heals); the bar follows, the
  // hit reaction runs and the change floats over the enemy on the stage's
  // HUD. At 0 or below the enemy dies: collider off, no gravity.
  void UpdateHealth(float damage);
  // Freeze (0) or bind (2) shows its effect; any kind stuns the enemy at
  // once for `time` seconds (a longer stun already running is kept).
  void PlayStatusFX(uint8_t type, float time);

  float RemainHP() const { return _remainHP; }
  float TotalHP() const { return _totalHP; }
  bool IsDie() const { return _isDie; }
  bool IsStunned() const;
  const EnemyConfig& Record() const { return _record; }
  // The hero it hunts, or none once that is gone.
  std::shared_ptr<BaseCtrl> Target() const { return _target.lock(); }
  engine::SpriteRenderer* HealthBar() const { return _healthBar.Get(); }

 protected:
  // Each kind's own behaviour and flinch; the base has none.
  virtual void Behave() {}
  virtual void HitReaction() {}

 private:
  void DrawHealthBar();
  void Die();

  EnemyConfig _record;
  std::weak_ptr<BaseCtrl> _target;
  engine::Handle<CollisionEvents> _relay;
  engine::Handle<engine::RigidBody> _rigid2D;
  engine::Handle<engine::SpriteRenderer> _healthBar;
  engine::Handle<CharacterRoutines> routines_;
  float _totalHP = 0;
  float _remainHP = 0;
  bool _isDie = false;
  double stunned_until_ = 0;  // game seconds
  // The relay's actions hold this weakly: the body outlives the entity.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Ravok::Controller
