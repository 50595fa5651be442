#pragma once
// The hero that the user of this device steers, online and in the offline
// stages. The pad's callbacks set a state (MyState: idle, moving, stunned,
// bound, dead) and a one-shot action (MyAction: a shot, a jump, a skill, a
// drop through a board, a pet skill); once a physics step the controller
// first builds and sends its snapshot (online), then carries out the state
// and then the action, so peers replay exactly what happened here.
//
// Each hero's controller derives from this one and overrides the skill
// hooks (press, drag, release, cancel of a skill stick; the prepare and
// skill steps; the aim mark). A hero sets SKILL1 or SKILL2 (or the prepare
// actions) and `_directSkill`; the step then runs DoSkillA / DoSkillB.
//
// Online the client is the authority for its own movement and actions and
// the server for the rest: hit points, death, stun, bind, knock-back, speed,
// jump and pickups arrive as status records (UpdateCharacters). A stun or
// bind holds until its own countdown runs out, whatever the input, a hit
// relay's lock or a skill's delayed "enable all controls" do meanwhile;
// death and the next set-up also end it. Offline, hits come from the hit
// relay and damage is worked out here.
//
// Snapshots are paced by a monotonic millisecond clock: at most one without
// an action every 25 ms, one with an action in the step that built it, and
// one closing snapshot when input ends. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "engine/scene/node.h"
#include "framework/data/enum_define.h"
#include "match/character/base_characters.h"

namespace engine {
struct Contact;
}

namespace Ravok::Controller {

class CollisionEvents;
class CollisionListener;

class MyPlayerCtrl : public BaseCharacters {
 public:
  using SKILL = EnumDefine::SKILL;
  using BUTTON = EnumDefine::BUTTON;

  // Minimum milliseconds between two snapshots that carry no action.
  static constexpr int64_t TIME_STAMP_SEND_INPUT = 25;
  // A body further than this from its last snapshot has moved, units.
  static constexpr float kMovedDistance = 0.05f;
  // Jump presses closer than this are one press, seconds; the ground jump's wind-up.
  static constexpr float kJumpPressGap = 0.2f;
  static constexpr double kJumpWindUp = 0.1;
  // How long the jump puff shows, seconds.
  static constexpr double kJumpPuffSeconds = 0.45;
  // After a shot the aim holds this long, then the gun swings back over the return window.
  static constexpr double kAttackHold = 0.2;
  static constexpr float kGunReturn = 0.15f;
  // A pointed-out aim must be longer than this to fire (stick units, 0..1).
  static constexpr float kFireReach = 0.5f;
  // The aiming idle holds the armed pose this long before the plain idle, seconds.
  static constexpr float kAimIdleHold = 0.2f;
  // Auto-aim looks this far for an enemy, units, and aims this high above its feet.
  static constexpr float kAutoAimRange = 10.0f;
  static constexpr float kAutoAimRise = 0.5f;
  // The drop-through looks this far under the feet for a board, units.
  static constexpr float kDropReach = 1.0f;
  // A hit relay's lock, the developer stun key's stun and a knock-back's slide, seconds.
  static constexpr double kRelayLockSeconds = 1.3;
  static constexpr float kDeveloperStunSeconds = 2.0f;
  static constexpr double kKnockBackSeconds = 0.1;
  // The spawn armour, the jump-lock warning's place and the jump lock's own end.
  static constexpr double kArmourSeconds = 3.0;
  static constexpr engine::Vec2 kWarningOffset{0, 2.5f};  // its picture stands on this point
  static constexpr double kJumpLockSeconds = 5.0;
  // The BOOK pet's teleport: how far it looks for players, and its random spread, units.
  static constexpr float kBookRange = 20.0f;
  static constexpr float kBookSpread = 0.5f;
  // Offline, the stage's damage number shows this far above the feet, units.
  static constexpr float kOfflineDamageRise = 1.0f;
  // The offline stage number above which damage counts double.
  static constexpr int kHardStageFrom = 101;

  // Sends a snapshot to the game server; the default is the room layer's.
  using SnapshotSender = std::function<void(const CharactersRequest& snapshot)>;

  // Registers the pad's actions and the body's contact and hit relays.
  explicit MyPlayerCtrl(engine::Node& body);
  ~MyPlayerCtrl() override;

  void OnUpdate() override;
  void OnFixedUpdate() override;
  void SetupCharacter(const GameProtocol::GAM::PlayerGameInfo& info, uint8_t own_team) override;
  void UpdateCharacters(const GameProtocol::GAM::PlayerUpdate& status) override;

  // --- Skill hooks, empty here; the heroes override them.
  virtual void DisableMarkSkill() {}
  virtual void OnStartPressSkill(SKILL /*skill*/) {}
  virtual void OnDragSkill(SKILL /*skill*/, engine::Vec2 /*direction*/) {}
  virtual void OnActionSkill(SKILL /*skill*/) {}
  virtual void OnCancelSkill() {}
  virtual void PrepareSkillA() {}
  virtual void PrepareSkillB() {}

  // --- The steps of the machine; heroes override the shot and the skills.
  virtual void DoMove();
  virtual void DoShoot();
  virtual void DoSkillA();
  virtual void DoSkillB();
  virtual void PrepareJump();
  void DoState(STATE state);
  void DoAction(ACTION action);
  void DoJump();
  void PlayAnimIDLE();

  // --- Control switches, also used by the heroes.
  // True while stunned or bound.
  bool PlayerHasLock() const { return MyState == STATE::STUN || MyState == STATE::BIND; }
  bool IsDead() const { return _isDead; }
  // Turns the pad on or off. Turning it on does nothing while a lock holds
  // or the hero is dead: the lock's end or the next set-up turns it on.
  void EnableController(bool enable);
  // Only that button works (unless a lock holds, the state becomes NONE).
  void EnableController(BUTTON button);
  void SetCanUseSkill(bool on_ground);
  // false locks the jump button, true frees it.
  void OnLockJump(bool is_lock);
  // Frees the jump and takes the jump-lock warning away.
  void OnUnlockJump();
  // The hold after a shot: 200 ms later (or at once) the aim ends and the gun swings back.
  void AttackDone();
  void ResetAttack();
  // The nearest body on the enemy layer within range, measured from this
  // player; none when there is none.
  engine::Node* GetNearEnemy(engine::Vec2 position) const;

  // --- The pad's actions.
  void OnMoveLeft();
  void OnMoveRight();
  void OnStop();
  void OnJump();
  void OnFallingDown();
  void OnStartPressFire() {}
  void OnRotateGun(engine::Vec2 direction);
  void OnEndPressFire();
  void OnPetSkill();

  // --- The hit relay's actions.
  // A knock-back reported to the local body: the server's status carries them, so nothing.
  void ThrowAway(engine::Vec2 /*direction*/, float /*force*/) {}
  // Controls off for 1.3 s (a stun or bind in place is kept).
  void LockPlayer();
  // Offline damage (negative heals): the stage's HUD shows the change, and
  // the stage is lost when the hit points run out.
  void UpdateHealthOfflineMode(float damage);
  // Knock-back from the server: an impulse, and no walking for 0.1 s.
  void PushMe(engine::Vec2 direction, float force);

  // --- Snapshot (online).
  bool HasAvailableInputMessages();
  void SendUpdateProperties();
  // A snapshot of the hero's own making (a turret's shot) sent at once,
  // outside the pacing, leaving the pending one alone.
  void SendExtraSnapshot(const CharactersRequest& snapshot) const {
    if (send_snapshot_) send_snapshot_(snapshot);
  }
  bool FullAvailableTimeDistance() const;
  bool CheckShoot() const;
  // A monotonic clock in milliseconds; only differences of it are used.
  static int64_t GetCurrentUnixTimestampMillis();
  // The offline damage rule: d * d * multiplier / (defence + d), less
  // `reduction` percent, rounded half to even; 0 or less is used unchanged.
  static float OfflineDamage(float damage, float defence, float multiplier, int32_t reduction);

  // Tests and tools replace the room layer.
  void SetSnapshotSender(SnapshotSender sender) { send_snapshot_ = std::move(sender); }
  const std::optional<CharactersRequest>& PendingSnapshot() const { return request; }
  float CurrentHP() const { return _currentHP; }
  float StunLeft() const { return _countTimeStuning; }
  int JumpsMade() const { return _countJump; }
  bool IsAiming() const { return _isAiming; }
  bool Dropping() const;

 protected:
  // The spawn armour, a display only.
  engine::Routine IEProtect();
  engine::Routine IEUnlockJump(double seconds);
  // Landing gives the jumps back and, unless a lock holds, the skills;
  // leaving the ground takes the skills and a shown aim mark away.
  virtual void OnCollisionEnter(const engine::Contact& contact);
  virtual void OnCollisionExit(const engine::Contact& contact);

  // Fields of the pad's machine.
  bool _lockRun = false;
  bool _isAiming = false;
  bool _delayAiming = false;
  float _mySpeed = 0;
  float _timeScenePlayIDLE = 0;
  float _timePointFire = 0;
  int _countJump = 0;
  float _speedConfig = 0;
  float _jumpForceConfig = 0;
  float _normalTimeRate = 0;
  int _jumpCountConfig = 0;
  float _timeStuning = 0;
  float _countTimeStuning = 0;
  float _lastTimeJump = -1;
  bool _aimingSkill = false;
  engine::Handle<CollisionListener> _collision;
  engine::Handle<CollisionEvents> _eventCollision;
  engine::Handle<engine::Node> _markSkill;
  float _timeEndFire = 0;
  engine::Vec2 _directSkill;
  engine::Handle<engine::Node> _objWarningLockJump;
  bool _isProtected = false;
  uint8_t _pet = 0;  // EnumDefine::PET, 0 for none

  // Fields of the snapshot and the status.
  engine::Vec2 _prevPosition;
  int64_t _prevTimeStamp = 0;
  bool _isEndPush = false;
  uint8_t _cacheState = 0;
  std::optional<CharactersRequest> request;
  float _currentHP = 0;
  float _def = 0;
  float _hsDame = 1;
  int32_t _decrDamage = 0;
  bool _isDead = false;

 private:
  void OnTriggerEnter(const engine::Contact& contact);
  void OnTriggerExit(const engine::Contact& contact);
  void ResetBody();
  void StartLock(STATE state, float seconds);
  // Game time now, seconds.
  static float Now();

  SnapshotSender send_snapshot_;
  bool has_gun_set_up_ = false;
  bool has_pet_ = false;
};

}  // namespace Ravok::Controller
