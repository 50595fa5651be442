#pragma once
// The picture of another player's hero in an online match. It has no input,
// no gravity and no speed of its own (a kinematic body, which a local hero
// that walks into it stops against): the snapshots that player's client
// sends drive it (actions and states at once, positions smoothed between arrivals), and
// the server's status list shows its HP, stuns, binds, jump locks and
// deaths. It replays shots and skills with its own gun, so they look as
// they do on the sender's screen; a hero's replayer overrides the replays.
//
// Positions are queued with the local monotonic time of their arrival and
// shown about one frame behind it, each frame closing the given share of
// the remaining gap; one snapshot alone moves nothing, and a hero that stops
// sending stays where it last was. Setting the device's clock back changes
// nothing here.
//
// Its timed work (the spawn armour, the jump puff, status effects) runs on
// the hero's own routine host and ends quietly with the match scene.
#include <cstdint>
#include <deque>

#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "engine/scene/node.h"
#include "framework/data/enum_define.h"
#include "match/character/base_characters.h"

namespace Ravok::Controller {

class OtherPlayerCtrl : public BaseCharacters {
 public:
  // A received position and when it arrived, in local milliseconds.
  struct QueueAction {
    engine::Vec2 Position;
    int64_t TimeStamp = 0;
  };

  // The spawn armour shows this long, seconds.
  static constexpr double kArmourSeconds = 3;
  // The jump puff goes back to its pool after its animation, seconds.
  static constexpr double kJumpPuffSeconds = 0.45;
  // Where the jump-lock warning stands over the hero's feet, units.
  static constexpr engine::Vec2 kWarningOffset{0, 2.5f};
  // PlayerUpdate::PickupItemTypes that start and end a jump lock.
  static constexpr uint8_t kJumpLock = 14;
  static constexpr uint8_t kJumpLockOver = 2;

  // Gravity 0, kinematic, tagged "OtherPlayer".
  explicit OtherPlayerCtrl(engine::Node& object);

  // The base set-up, then the side (layer, bullet layer, bar tint), the
  // gun and voice at the first set-up, the pet, and the spawn armour.
  void SetupCharacter(const GameProtocol::GAM::PlayerGameInfo& info, uint8_t own_team) override;
  // Applies the action and the state at once and queues the position.
  void UpdateEntity(const CharactersRequest& snapshot) override;
  // The base HP steps, then death, stun or bind, and the jump lock.
  void UpdateCharacters(const GameProtocol::GAM::PlayerUpdate& status) override;
  // Aim, position, stun countdown.
  void OnUpdate() override;

  // One frame of the position's smoothing at `render_ms`: drops the
  // entries already passed (the hero jumping to each), and moves `at` the
  // due share towards the next. Nothing with fewer than two entries.
  static engine::Vec2 Interpolate(std::deque<QueueAction>& queue, engine::Vec2 at, double render_ms);
  // The local monotonic clock, milliseconds.
  static int64_t LocalMilliseconds();

  size_t QueuedPositions() const { return _queuePosition.size(); }
  bool JumpLockShown() const { return static_cast<bool>(_objWarningLockJump); }
  EnumDefine::PET PetId() const { return _pet; }

 protected:
  virtual void DoActionShoot();
  virtual void DoActionSkillA();
  virtual void DoActionSkillB();
  virtual void DoActionPrepareJump();
  virtual void DoActionPrepareSkillA() {}
  virtual void DoActionPrepareSkillB() {}

  void DoAction(ACTION action);
  void DoState(STATE state);

  bool _isAiming = false;
  bool _skillAiming = false;
  engine::Vec2 _targetPosition;
  engine::Vec2 _velocity;
  engine::Vec2 _direction;
  engine::Vec2 _directSkill;
  engine::Vec2 _firePoint;
  std::deque<QueueAction> _queuePosition;
  float _timeStuning = 0;
  float _countTimeStuning = -1;  // below 0 when no stun or bind runs
  uint8_t _cacheState = 0;
  engine::Handle<engine::Node> _objWarningLockJump;
  EnumDefine::PET _pet = static_cast<EnumDefine::PET>(0);

 private:
  void PlayJumpPuff();
  void StartProtection();
  void ReturnJumpLockWarning();
  void ResetBody();
  void ShowCountDown(bool shown);
  void RunStunCountDown();
  void MakePet(const GameProtocol::GAM::PlayerGameInfo& info);
};

}  // namespace Ravok::Controller
