/*
 * Runs the tutorial's enemy on local time and local contacts alone. OnUpdate counts up to a drawn
 * delay, aims, shoots and draws the next delay, while a trigger contact goes to TakeHit, which
 * redraws the bar and calls the tutorial's next step at set hit points. A fallen enemy neither
 * shoots nor takes hits, but its entity is only moved away, not removed.
 */
#include "stages/tutorial/enemy_tutorial.h"

#include <cmath>
#include <limits>

#include "engine/anim/tween.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/clock.h"
#include "engine/services/random_source.h"
#include "framework/data/string_define.h"
#include "match/world/collision_listener.h"
#include "match/world/entities_mgr.h"
#include "stages/tutorial/ui_tutorial.h"

namespace Ravok::Controller {

EnemyTutorial::EnemyTutorial(engine::Node& object) : OtherPlayerCtrl(object) {
  _remainHP = kHitPoints;
  auto* listener = object.GetComponent<CollisionListener>();
  if (!listener) listener = &object.AddComponent<CollisionListener>();
  std::weak_ptr<bool> alive = alive_;
  listener->SetEventListener({},
                             [this, alive](const engine::Contact& contact) {
                               if (alive.lock() && HasSceneObject()) OnTriggerEnter(contact);
                             },
                             {}, {});
  _totalTime = engine::RandomSource::Game().Range(kFirstShotFrom, kFirstShotTo);
}

void EnemyTutorial::OnUpdate() {
  if (_isDie || !HasSceneObject()) return;
  _timeAttack += static_cast<float>(engine::Clock::Current().DeltaTime());
  if (_timeAttack < _totalTime) return;
  _direction = AimAtNearestPlayer();
  DoActionShoot();
  // Time beyond the delay is dropped, so a long frame gives one shot and not several.
  _timeAttack = 0;
  _totalTime = engine::RandomSource::Game().Range(kNextShotFrom, kNextShotTo);
}

engine::Vec2 EnemyTutorial::AimAtNearestPlayer() const {
  engine::Vec2 own = Transform().WorldPosition();
  // The facing stays the aim when no player is in reach or there is no physics world.
  engine::Vec2 aim = Facing();
  if (!engine::PhysicsWorld::Exists()) return aim;
  float best = kAimReach;
  for (engine::Collider* found :
       engine::PhysicsWorld::Current().OverlapCircleAll(own, kAimReach, kPlayerMask)) {
    engine::Vec2 at = found->BodyNode().WorldPosition();
    engine::Vec2 toward{at.x - own.x, at.y - own.y};
    float distance = std::hypot(toward.x, toward.y);
    // Distance 0 gives no direction and would divide by zero, so it is left out. A player 3 to the
    // right and 4 up is 5 away and gives the aim (0.6, 0.8).
    if (distance < best && distance > 0) {
      best = distance;
      aim = {toward.x / distance, toward.y / distance};
    }
  }
  return aim;
}

void EnemyTutorial::DoActionShoot() {
  if (MyAnim) MyAnim->AddStableAnimation(StringDefine::Animation::TRACK2_HIT, false, true);
  SetAimDirection(_direction);
  // Without an animation there is no gun tip, so the shot leaves from the body's own position.
  if (MyGuns) MyGuns->NormalAttack(MyAnim ? MyAnim->GunTipPoint() : Transform().WorldPosition(), _direction);
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::NORMAL_ATTACK);
}

void EnemyTutorial::OnTriggerEnter(const engine::Contact& /*contact*/) { TakeHit(); }

void EnemyTutorial::TakeHit() {
  if (_isDie) return;  // out of play, out of the count
  _remainHP = static_cast<int16_t>(_remainHP - kHitLoss);
  GameProtocol::GAM::PlayerUpdate status;
  status.RemainHp = _remainHP;
  UpdateCharacters(status);
  UI::UITutorial* tutorial = UI::UITutorial::Instance();
  // The equality holds because the steps land on it exactly: 300 less 20 a hit is 200 at the fifth
  // hit and 0 at the fifteenth. Change the three constants together, or the skills' step may be
  // jumped over.
  if (_remainHP == kSkillsAt && tutorial) tutorial->ShowSkill();
  if (_remainHP <= 0) {
    // Set before the move and the call, so a contact reported on the way cannot count as one more
    // hit.
    _isDie = true;
    Transform().SetWorldPosition(kFallenPlace);
    if (tutorial) tutorial->ShowFlag();
  }
}

void EnemyTutorial::UpdateCharacters(const GameProtocol::GAM::PlayerUpdate& status) {
  DrawHealthBar(HealthFraction(status.RemainHp, _totalHP));
}

void EnemyTutorial::SetPositionAppear(float x, float y) {
  engine::Tween::Move(Transform(), {x, y}, kAppearSeconds);
}

EnemyTutorial* GetTutorialEnemy(EntitiesMgr& world, int32_t actor, uint8_t hero) {
  BaseCharacters* made =
      world.GetPlayerOf(actor, hero, 0, [](engine::Node& body) { return MakeEntity<EnemyTutorial>(body); });
  // Null when no hero was made, and also when the hero is of another class.
  return dynamic_cast<EnemyTutorial*>(made);
}

}  // namespace Ravok::Controller
