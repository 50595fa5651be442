#pragma once
// The tutorial's enemy: a peer's replica that no peer drives. It stands
// where it was put and, every few seconds, shoots its hero's normal shot
// at the nearest player within reach (straight ahead when none is near).
// Every shot that touches it takes 20 of its 300 hit points, whatever the
// shot's damage: at 200 it tells the tutorial that the skills may come,
// and at 0 it leaves the field and tells the tutorial that the flag may.
#include <cstdint>
#include <memory>

#include "engine/scene/math.h"
#include "match/character/other_player_ctrl.h"

namespace engine {
struct Contact;
}

namespace Ravok::Controller {

class EntitiesMgr;

class EnemyTutorial : public OtherPlayerCtrl {
 public:
  static constexpr int16_t kHitPoints = 300;
  // What one touching shot takes, and the hit points that call the skills' step.
  static constexpr int16_t kHitLoss = 20;
  static constexpr int16_t kSkillsAt = 200;
  // Seconds before the first shot and between the later ones, drawn evenly.
  static constexpr float kFirstShotFrom = 5.5f, kFirstShotTo = 10;
  static constexpr float kNextShotFrom = 3.5f, kNextShotTo = 7;
  // How far it looks for a player to aim at, units.
  static constexpr float kAimReach = 10;
  // Where a fallen enemy waits, out of play.
  static constexpr engine::Vec2 kFallenPlace{20, 0};
  // How long the unused entrance glide takes, seconds.
  static constexpr float kAppearSeconds = 1.5f;

  explicit EnemyTutorial(engine::Node& object);

  // Counts towards the next shot (nothing once fallen).
  void OnUpdate() override;
  // Only the HP bar, from the record's remaining hit points.
  void UpdateCharacters(const GameProtocol::GAM::PlayerUpdate& status) override;
  // Glides to (x, y).
  void SetPositionAppear(float x, float y);

  // A shot's touch: 20 hit points less, then the tutorial's calls.
  void TakeHit();
  int16_t RemainHP() const { return _remainHP; }
  bool IsDie() const { return _isDie; }
  float NextShotIn() const { return _totalTime - _timeAttack; }

 protected:
  // "t2_hit", the normal shot from the gun tip along the aim, its sound.
  void DoActionShoot() override;

 private:
  void OnTriggerEnter(const engine::Contact& contact);
  // The aim: towards the nearest player within reach, else the facing.
  engine::Vec2 AimAtNearestPlayer() const;

  float _timeAttack = 0;
  int16_t _remainHP = kHitPoints;
  bool _isDie = false;
  float _totalTime = 0;
};

// An enemy of hero `hero` (skin 0) under `actor`; none without a template.
EnemyTutorial* GetTutorialEnemy(EntitiesMgr& world, int32_t actor, uint8_t hero);

}  // namespace Ravok::Controller
