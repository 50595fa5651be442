/*
 * Drives the local hero from the pad, the physics contacts, the hit relay and the server's
 * updates. Most handlers only set MyState and MyAction; OnFixedUpdate then records a snapshot,
 * runs the state and runs the action, in that order. A state lasts over many steps, while an
 * action is cleared after one. A stun or bind counts down inside the state step and keeps the pad
 * handlers from changing the state, and death holds the pad off until SetupCharacter runs again.
 * Offline, no snapshots are made and damage arrives through the relay.
 */
#include "match/character/my_player_ctrl.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_view.h"
#include "engine/input/input.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/clock.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/scene.h"
#include "engine/scene/world_pose.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "engine/services/random_source.h"
#include "framework/data/config_loader.h"
#include "framework/data/item_config_list.h"
#include "framework/data/string_define.h"
#include "match/hud/input_player_ctrl.h"
#include "match/world/collision_events.h"
#include "match/world/collision_listener.h"
#include "match/world/entities_mgr.h"
#include "match/world/general_pools.h"
#include "match/world/offline_stage.h"
#include "match/world/pet_follower.h"
#include "network/room/tarvic_network.h"
#include "network/wire/message_codec.h"

namespace Ravok::Controller {
namespace {

constexpr std::string_view kTag = "MyPlayerCtrl";

TarvicHive::Model::Vector ToWire(engine::Vec2 vector) { return {vector.x, vector.y, 0}; }

// A zero vector comes back as zero instead of being divided by its length, which would give NaN;
// OnEndPressFire tests for that result.
engine::Vec2 Normalised(engine::Vec2 vector) {
  float length = std::hypot(vector.x, vector.y);
  return length > 0 ? engine::Vec2{vector.x / length, vector.y / length} : engine::Vec2{};
}

float Length(engine::Vec2 vector) { return std::hypot(vector.x, vector.y); }

void SendThroughRoom(const CharactersRequest& snapshot) {
  wire::Value value = wire::ToValue(std::optional<CharactersRequest>(snapshot));
  if (!Network::TarvicNetwork::SendUpdateCharacterProperties(value))
    engine::Log::Warning(kTag, "a snapshot could not be handed to the room layer");
}

}  // namespace

MyPlayerCtrl::MyPlayerCtrl(engine::Node& body) : BaseCharacters(body), send_snapshot_(SendThroughRoom) {
  _hsDame = 1;
  // Every action below checks that this player is still there: the pad and
  // the relays may outlive it by a frame while the scene goes.
  std::weak_ptr<bool> alive = alive_;
  auto guarded = [this, alive](auto step) {
    return [this, alive, step](auto... args) {
      if (alive.lock() && HasSceneObject()) (this->*step)(args...);
    };
  };
  if (InputPlayerCtrl* pad = InputPlayerCtrl::Instance()) {
    pad->SetDataEvent(guarded(&MyPlayerCtrl::OnMoveLeft), guarded(&MyPlayerCtrl::OnMoveRight),
                      guarded(&MyPlayerCtrl::OnJump), guarded(&MyPlayerCtrl::OnStop),
                      guarded(&MyPlayerCtrl::OnStartPressFire), guarded(&MyPlayerCtrl::OnRotateGun),
                      guarded(&MyPlayerCtrl::OnEndPressFire), guarded(&MyPlayerCtrl::OnFallingDown));
    // Through the virtual slots, so a hero's overrides hear the skill sticks.
    pad->SetSkillEvent(guarded(&MyPlayerCtrl::OnStartPressSkill), guarded(&MyPlayerCtrl::OnDragSkill),
                       guarded(&MyPlayerCtrl::OnActionSkill), guarded(&MyPlayerCtrl::OnCancelSkill));
  }
  // A listener or relay already on the body is reused, and one is added only where there is none,
  // so the constructor never doubles them.
  auto* listener = body.GetComponent<CollisionListener>();
  _collision = listener ? listener : &body.AddComponent<CollisionListener>();
  _collision->SetEventListener(guarded(&MyPlayerCtrl::OnCollisionEnter),
                               guarded(&MyPlayerCtrl::OnTriggerEnter), guarded(&MyPlayerCtrl::OnTriggerExit),
                               guarded(&MyPlayerCtrl::OnCollisionExit));
  auto* relay = body.GetComponent<CollisionEvents>();
  _eventCollision = relay ? relay : &body.AddComponent<CollisionEvents>();
  _eventCollision->SetEventListener(guarded(&MyPlayerCtrl::ThrowAway), guarded(&MyPlayerCtrl::LockPlayer));
  _eventCollision->SetEventCollision(guarded(&MyPlayerCtrl::UpdateHealthOfflineMode), {});
  body.SetLayer(kPlayerLayer);
  body.SetTag(std::string(StringDefine::TAG::MY_PLAYER));
  MyState = STATE::IDLE;
  MyAction = ACTION::NONE;
  IsAlly = true;
}

MyPlayerCtrl::~MyPlayerCtrl() = default;

float MyPlayerCtrl::Now() { return static_cast<float>(engine::Clock::Current().Time()); }

int64_t MyPlayerCtrl::GetCurrentUnixTimestampMillis() {
  // The runtime's real-time clock only moves forward (and follows the
  // simulated clock under the driver): setting the wall clock back cannot
  // stop the snapshots.
  static int64_t last = 0;
  // In milliseconds: 12.5 seconds of real time give 12500. A smaller reading than the last is
  // replaced by the last.
  last = std::max(last, static_cast<int64_t>(engine::Clock::Current().RealTime() * 1000.0));
  return last;
}

// --- Set-up -----------------------------------------------------------------

void MyPlayerCtrl::SetupCharacter(const GameProtocol::GAM::PlayerGameInfo& info, uint8_t own_team) {
  MyState = STATE::IDLE;
  MyAction = ACTION::NONE;
  _isDead = false;  // set-up brings the player back
  _prevPosition = Transform().WorldPosition();
  // Has to follow the clearing of MyState and _isDead: ResetBody turns the pad on through
  // EnableController, which refuses a player who is dead or locked.
  ResetBody();
  _speedConfig = info.MoveSpeed;
  _jumpCountConfig = info.JumpCount;
  _jumpForceConfig = info.JumpForce;
  _normalTimeRate = info.GunProperties.NormalBullet.TimeRate;
  _offlineMode = info.IsOfflineMode;
  _currentHP = info.HP;
  BaseCharacters::SetupCharacter(info, own_team);
  PaintHealthBar("own");
  _isAiming = false;
  _def = info.Def;
  _decrDamage = info.DecrDamage;

  const ConfigLoader* data = ConfigLoader::Instance();
  auto hero = static_cast<EnumDefine::CHARACTER>(info.CharacterType);
  InputPlayerCtrl* pad = InputPlayerCtrl::Instance();
  // Guns, sounds and the pad's icons are set up while there are no guns yet; a later set-up, as
  // after a respawn, keeps those it has.
  if (!MyGuns) {
    const SkillIcon* icons = data ? data->GetSkillIcon(hero) : nullptr;
    const SoundDictionary* sounds = data ? data->GetCharacterSound(hero) : nullptr;
    if (pad)
      pad->SetUIEvent(info.GunProperties.SkillABullet.TimeRate, info.GunProperties.SkillBBullet.TimeRate,
                      icons ? icons->IconA : std::string(), icons ? icons->IconB : std::string(),
                      icons ? icons->IconNormal : std::string());
    int layer = engine::PhysicsLayers::Global().Find(StringDefine::LAYER::BULLET_PLAYER);
    InitMyGuns(info.CharacterType, layer, info.GunProperties);
    InitSoundResource(sounds ? *sounds : SoundDictionary{});
  }
  // Offline play takes the damage multiplier from the stage and makes no pet; online play makes
  // the pet once, since has_pet_ bars a second one at respawn.
  if (_offlineMode) {
    _hsDame = engine::Preferences::Player().GetInt("StageID") >= kHardStageFrom ? 2 : 1;
  } else if (!has_pet_ && info.Pet.PetId != 0) {
    auto pet = static_cast<EnumDefine::PET>(info.Pet.PetId);
    std::string path = data ? data->GetPet(pet) : std::string();
    EntitiesMgr* world = EntitiesMgr::Instance();
    // The pet needs a shared pointer to its owner, which this object gets by finding itself in the
    // world's list. The player must therefore be listed before set-up, or it goes without a pet.
    std::shared_ptr<BaseCtrl> self;
    if (world)
      for (const auto& [actor, player] : world->Players())
        if (player.get() == this) self = player;
    if (path.empty() || !world || !self) {
      engine::Log::Warning(kTag, "pet {} has no template; the player goes without", info.Pet.PetId);
    } else {
      if (!path.ends_with(".xml")) path += ".xml";
      engine::Node& root = SceneObject().GetScene() ? SceneObject().GetScene()->Root() : SceneObject();
      engine::Node& made = engine::LayoutLoader::Global().Instantiate(path, root);
      made.SetWorldPosition(Transform().WorldPosition());
      _pet = static_cast<uint8_t>(info.Pet.PetId);
      has_pet_ = true;
      MyPet = world->GetPet(made, self);
      const PetData* pictures = data ? data->GetPetImage(pet) : nullptr;
      std::weak_ptr<bool> alive = alive_;
      if (pad)
        pad->SetPetSkill(info.Pet.TimeCoutDown, pictures ? pictures->SkillActive : std::string(),
                         [this, alive] {
                           if (alive.lock() && HasSceneObject()) OnPetSkill();
                         });
    }
  }
  // Each set-up switches the phoenix skill off on the pad; death switches it on in
  // UpdateCharacters.
  if (has_pet_ && _pet == static_cast<uint8_t>(EnumDefine::PET::PHOENIX) && pad)
    pad->ActivePhoenixSkill(false);
  if (!_offlineMode) StartRoutine(IEProtect());
}

void MyPlayerCtrl::ResetBody() {
  // The velocity goes too: a hero that fell for a long while must not
  // arrive at its spawn with all that speed.
  if (MyRigid2D) MyRigid2D->SetVelocity({0, 0});
  // A hero caught in the middle of a drop still has a trigger for a body and would sink through
  // the ground at its spawn.
  if (BoundingBox) BoundingBox->SetTrigger(false);
  _lockRun = false;
  _countTimeStuning = 0;
  EnableController(true);
  if (MyAnim) MyAnim->SetTimeScale(1);
  if (CountDownFreeDom && CountDownFreeDom->Parent()) CountDownFreeDom->Parent()->SetActive(false);
  OnUnlockJump();
}

// --- Switches -----------------------------------------------------------------

void MyPlayerCtrl::EnableController(bool enable) {
  if (enable && (PlayerHasLock() || _isDead)) return;  // the lock's end or the set-up turns it on
  // Turning the pad off also sets the state to NONE unless a lock holds it. A caller that wants
  // another state sets it afterwards, as death does with DEAD, while a stun is set beforehand so
  // that it stays.
  if (!enable && !PlayerHasLock()) MyState = STATE::NONE;
  if (InputPlayerCtrl* pad = InputPlayerCtrl::Instance()) pad->EnableController(enable);
}

void MyPlayerCtrl::EnableController(BUTTON button) {
  // A stance renews its one button every frame: a lock or a death keeps the
  // pad as it left it, and their end or the set-up turns it on.
  if (PlayerHasLock() || _isDead) return;
  MyState = STATE::NONE;
  if (InputPlayerCtrl* pad = InputPlayerCtrl::Instance()) pad->EnableOnlyButton(button);
}

void MyPlayerCtrl::SetCanUseSkill(bool on_ground) {
  if (InputPlayerCtrl* pad = InputPlayerCtrl::Instance()) pad->SetCanUseSkill(on_ground);
}

// The argument works as "jump allowed": OnUnlockJump passes true, and the KHOA_NHAY pickup passes
// false.
void MyPlayerCtrl::OnLockJump(bool is_lock) {
  if (InputPlayerCtrl* pad = InputPlayerCtrl::Instance()) pad->SetLockBtnJump(is_lock);
}

// Set-up, a pickup and the timer all come here, so repeated calls must do no harm: the handle is
// emptied once the warning has gone back to the pool, and the next call finds nothing to return.
void MyPlayerCtrl::OnUnlockJump() {
  OnLockJump(true);
  if (_objWarningLockJump) {
    if (GeneralPools* pool = GeneralPools::Instance()) pool->TakeOffToPool(*_objWarningLockJump);
  }
  _objWarningLockJump.Reset();
}

engine::Routine MyPlayerCtrl::IEUnlockJump(double seconds) {
  // Taken before the wait, because the player may be gone when the routine resumes; the flag is
  // then tested before any member is touched.
  std::weak_ptr<bool> alive = alive_;
  co_await engine::Seconds(seconds);
  if (alive.lock()) OnUnlockJump();
}

void MyPlayerCtrl::AttackDone() {
  CallAfter(kAttackHold, [this] { ResetAttack(); });
}

// Ends the aim but leaves the gun where it points: _delayAiming starts the count in OnUpdate,
// which turns the gun back to the facing side after kGunReturn.
void MyPlayerCtrl::ResetAttack() {
  _isAiming = false;
  _delayAiming = true;
  _aimingSkill = false;
}

// Returns the enemy body nearest to this player, or null if there is none. The circle is laid
// around `position`, but distances are measured from the player to each body's origin. A body
// whose edge alone reaches into the circle is therefore passed over when its origin lies at
// kAutoAimRange or beyond, and of two equally near the first found wins.
engine::Node* MyPlayerCtrl::GetNearEnemy(engine::Vec2 position) const {
  if (!engine::PhysicsWorld::Exists()) return nullptr;
  engine::Vec2 own = Transform().WorldPosition();
  engine::Node* nearest = nullptr;
  float best = kAutoAimRange;
  for (engine::Collider* found :
       engine::PhysicsWorld::Current().OverlapCircleAll(position, kAutoAimRange, kEnemyMask)) {
    engine::Node& node = found->BodyNode();
    engine::Vec2 at = node.WorldPosition();
    float distance = Length({at.x - own.x, at.y - own.y});
    if (distance < best) {
      best = distance;
      nearest = &node;
    }
  }
  return nearest;
}

// --- Pad ----------------------------------------------------------------------

void MyPlayerCtrl::OnMoveLeft() {
  // During a knock-back the stick is ignored, so walking cannot work against the push.
  if (_lockRun) return;
  // Under a stun or bind only the wanted speed is stored. The hero stays put, since DoMove runs in
  // the MOVE state alone.
  if (!PlayerHasLock()) MyState = STATE::MOVE;
  _mySpeed = -_speedConfig;
}

void MyPlayerCtrl::OnMoveRight() {
  if (_lockRun) return;
  if (!PlayerHasLock()) MyState = STATE::MOVE;
  _mySpeed = _speedConfig;
}

void MyPlayerCtrl::OnStop() {
  if (!PlayerHasLock()) MyState = STATE::IDLE;
}

void MyPlayerCtrl::OnJump() {
  float now = Now();
  // A negative time stands for no earlier press, so the first jump is not held back by the gap.
  if (_lastTimeJump >= 0 && now - _lastTimeJump < kJumpPressGap) return;
  // From the ground the jump goes through a wind-up first; in the air it follows at once. With a
  // jump count of 2, that is one jump from the ground and one in the air, and DoAction ignores a
  // third until landing.
  MyAction = OnGround() ? ACTION::PREPARE_JUMP : ACTION::JUMP;
  _lastTimeJump = now;
}

void MyPlayerCtrl::OnFallingDown() {
  if (!CheckGround || !engine::PhysicsWorld::Exists()) return;
  engine::Collider* board =
      engine::PhysicsWorld::Current().OverlapCircle(CheckGround->WorldPosition(), kDropReach, kSoftMask);
  // The mask alone does not decide: the board must also carry the soft tag. FALLING then makes the
  // body a trigger, and the trigger contacts further down make it solid again.
  if (board && board->GetNode().Tag() == StringDefine::TAG::SOFT_PLATFORM) MyAction = ACTION::FALLING;
}

void MyPlayerCtrl::OnRotateGun(engine::Vec2 direction) {
  UpdateRotation(direction);
  SetAimDirection(direction);
  _isAiming = true;
  float now = Now();
  // Dragging always aims, but fires only past kFireReach and at the gun's rate. With an interval
  // of 0.3 and the last shot at 10.0, a drag at 10.2 only aims and one at 10.4 can shoot.
  if (_normalTimeRate < now - _timePointFire && Length(direction) > kFireReach) {
    MyAction = ACTION::SHOOT;
    _timePointFire = now;
  }
}

void MyPlayerCtrl::OnEndPressFire() {
  // A stun or bind stays: only its countdown, death or set-up end it.
  if (!PlayerHasLock()) MyState = STATE::NONE;
  // The gun fired too recently, as at the end of a held burst, so the release only ends the aim
  // and adds no shot.
  if (!(_normalTimeRate < Now() - _timePointFire)) {
    _isAiming = false;
    return;
  }
  // A release with the gun ready is an aimed tap: toward the nearest enemy, raised by kAutoAimRise
  // above its origin, or straight ahead when there is none or it stands exactly at the firing
  // point.
  engine::Vec2 direction = Facing();
  if (engine::Node* target = GetNearEnemy(Transform().WorldPosition())) {
    engine::Vec2 from = DirectionFire ? DirectionFire->WorldPosition() : Transform().WorldPosition();
    engine::Vec2 at = target->WorldPosition();
    engine::Vec2 toward = Normalised({at.x - from.x, at.y + kAutoAimRise - from.y});
    if (Length(toward) > 0) direction = toward;
  }
  // Goes through the drag handler, so the shot meets the same tests and stamps _timePointFire like
  // any other.
  OnRotateGun(Normalised(direction));
  AttackDone();
}

void MyPlayerCtrl::OnPetSkill() {
  MyAction = ACTION::PET_SKILL;
  if (_pet != static_cast<uint8_t>(EnumDefine::PET::BOOK) || !engine::PhysicsWorld::Exists()) return;
  auto players =
      engine::PhysicsWorld::Current().OverlapCircleAll(Transform().WorldPosition(), kBookRange, kPlayerMask);
  // The player's own collider can be among those found, so a single find means there is nobody to
  // jump to.
  if (players.size() < 2) return;
  for (engine::Collider* found : players) {
    engine::Node& node = found->BodyNode();
    if (&node == &SceneObject()) continue;
    engine::Vec2 at = node.WorldPosition();
    float spread = engine::RandomSource::Game().Range(-kBookSpread, kBookSpread);
    // A jump to the other's side, not a walk there: it meets nothing on the
    // way, no pickup or flag that lies between.
    if (MyRigid2D)
      MyRigid2D->Teleport({at.x + spread, at.y});
    else
      Transform().SetWorldPosition({at.x + spread, at.y});
  }
}

// --- Hit relay and server -------------------------------------------------------

void MyPlayerCtrl::LockPlayer() {
  EnableController(false);
  if (!PlayerHasLock()) MyState = STATE::NONE;
  MyAction = ACTION::NONE;
  // If a stun or death has come in the meantime, EnableController refuses this call, and the pad
  // waits for the end of that lock or for the set-up.
  CallAfter(kRelayLockSeconds, [this] { EnableController(true); });
}

void MyPlayerCtrl::PushMe(engine::Vec2 direction, float force) {
  if (!MyRigid2D) return;
  engine::Vec2 unit = Normalised(direction);
  MyRigid2D->AddImpulse({unit.x * force, unit.y * force});
  // Walking input stays shut out until the timer ends the push. The timer stops only the sideways
  // speed and keeps the vertical one, so a hero pushed off a ledge goes on falling naturally.
  _lockRun = true;
  CallAfter(kKnockBackSeconds, [this] {
    if (MyRigid2D) MyRigid2D->SetVelocity({0, MyRigid2D->Velocity().y});
    _lockRun = false;
  });
}

void MyPlayerCtrl::StartLock(STATE state, float seconds) {
  // _timeStuning keeps the full length while _countTimeStuning runs down; their ratio is the width
  // of the countdown bar.
  _timeStuning = _countTimeStuning = seconds;
  if (CountDownFreeDom) {
    CountDownFreeDom->SetScale({1, 1});
    if (CountDownFreeDom->Parent()) CountDownFreeDom->Parent()->SetActive(true);
  }
  OnCancelSkill();
  // Set after OnCancelSkill, so that nothing a hero's override does to the state can replace the
  // lock.
  MyState = state;
}

void MyPlayerCtrl::UpdateCharacters(const GameProtocol::GAM::PlayerUpdate& status) {
  BaseCharacters::UpdateCharacters(status);
  if (status.RemainHp <= 0) {
    EnableController(false);
    // Death ends a stun or bind.
    MyState = STATE::DEAD;
    // Outlasts the state: DoState turns DEAD into NONE at the next step, and from then on this
    // flag alone keeps the pad off.
    _isDead = true;
    _countTimeStuning = 0;
    if (CountDownFreeDom && CountDownFreeDom->Parent()) CountDownFreeDom->Parent()->SetActive(false);
    if (MyAnim) MyAnim->SetTimeScale(1);
    PlayEffectDead();
    if (has_pet_ && _pet == static_cast<uint8_t>(EnumDefine::PET::PHOENIX))
      if (InputPlayerCtrl* pad = InputPlayerCtrl::Instance()) pad->ActivePhoenixSkill(true);
  }
  // Only a change of status starts a lock. A stun repeated over ten updates starts once, instead
  // of refilling its countdown each time; another stun counts as new only after a different status
  // has come between.
  if (status.CharacterStatus != _cacheState) {
    if (status.CharacterStatus == static_cast<uint8_t>(STATE::STUN)) {
      StartLock(STATE::STUN, status.TimeEffect);
      if (MyAnim) {
        MyAnim->ClearTrack();
        MyAnim->SetTimeScale(0);
      }
      EnableController(false);  // the state stays STUN
      StartRoutine(IEPlayStatusFX(status.StatusByCharType, _timeStuning));
    } else if (status.CharacterStatus == static_cast<uint8_t>(STATE::BIND)) {
      StartLock(STATE::BIND, status.TimeEffect);
      // A bound player may shoot; the state stays BIND.
      if (InputPlayerCtrl* pad = InputPlayerCtrl::Instance()) pad->EnableOnlyButton(BUTTON::ATTACK);
    }
  }
  _cacheState = status.CharacterStatus;
  if (status.Force > 0) PushMe({status.Direction.X, status.Direction.Y}, status.Force);
  // A new speed reaches a walking hero with the next OnMoveLeft or OnMoveRight, which copy it into
  // _mySpeed.
  if (status.Speed != _speedConfig) _speedConfig = status.Speed;
  if (status.Jump != _jumpForceConfig) _jumpForceConfig = status.Jump;
  switch (static_cast<EnumDefine::ITEM>(status.PickupItemTypes)) {
    case EnumDefine::ITEM::KETTHUC_KHOANHAY: OnUnlockJump(); break;
    case EnumDefine::ITEM::KHOA_NHAY: {
      OnLockJump(false);
      // A further pickup keeps the warning already shown. A second one would overwrite the handle,
      // and the first could no longer be returned to the pool.
      if (!_objWarningLockJump) {
        if (GeneralPools* pool = GeneralPools::Instance()) {
          if (engine::Node* warning = pool->GetObject(EnumDefine::ObjectName::WARNING_LOCK_JUMP)) {
            warning->SetParent(&SceneObject(), false);
            warning->SetLocalPosition(kWarningOffset);
            _objWarningLockJump = warning;
          }
        }
      }
      StartRoutine(IEUnlockJump(kJumpLockSeconds));
      break;
    }
    default: break;
  }
}

// Damage weakens as defence grows, then loses `reduction` percent. Damage 150, defence 50,
// multiplier 2 and reduction 10 give 150 * 150 * 2 / 200 = 225, less 22.5 = 202.5, rounded to 202.
// Zero or negative damage is returned as it came, which also avoids dividing zero by zero when
// there is no defence.
float MyPlayerCtrl::OfflineDamage(float damage, float defence, float multiplier, int32_t reduction) {
  if (damage <= 0) return damage;
  float value = damage * damage * multiplier / (defence + damage);
  value -= value / 100 * static_cast<float>(reduction);
  return std::nearbyint(value);  // the default rounding: halves to the even neighbour
}

void MyPlayerCtrl::UpdateHealthOfflineMode(float damage) {
  // Hits after death are dropped here, so the defeat is shown once and the health bar is left
  // alone.
  if (!_offlineMode || _currentHP <= 0 || _isProtected) return;
  float result = OfflineDamage(damage, _def, _hsDame, _decrDamage);
  _currentHP -= result;
  DrawHealthBar(HealthFraction(_currentHP, _totalHP));
  if (OfflineHud* hud = OfflineHud::Instance()) {
    engine::Vec2 at = Transform().WorldPosition();
    hud->ToastDame({at.x, at.y + kOfflineDamageRise}, true, -result);
  }
  if (_currentHP <= 0) {
    if (OfflineStage* stage = OfflineStage::Instance()) stage->ShowDefeat();
    EnableController(false);
    // Comes after EnableController, which sets NONE on an unlocked player and would wipe out DEAD.
    MyState = STATE::DEAD;
    _isDead = true;
  }
}

// --- Steps --------------------------------------------------------------------

void MyPlayerCtrl::OnUpdate() {
  if (_delayAiming) {
    // Counts only after an attack has ended, and returns to zero when the gun turns back, so the
    // next attack starts a fresh count.
    _timeEndFire += engine::Clock::Current().DeltaTime();
    if (_timeEndFire > kGunReturn) {
      SetAimDirection(Facing());
      _delayAiming = false;
      _timeEndFire = 0;
    }
  }
  // Keys typed into the chat are the chat's.
  if (engine::Input::KeyDown("J") && !engine::Input::TextEntry() && !_isDead) {
    // The developer's stun key: two seconds of stun, run out like a server stun.
    StartLock(STATE::STUN, kDeveloperStunSeconds);
    if (MyAnim) MyAnim->SetTimeScale(0);
    if (InputPlayerCtrl* pad = InputPlayerCtrl::Instance()) pad->EnableController(false);
  }
}

void MyPlayerCtrl::OnFixedUpdate() {
  if (!HasSceneObject()) return;
  if (!_offlineMode) {
    // The snapshot is taken before DoState and DoAction, because DoAction clears MyAction and the
    // shot or jump would be missing from it.
    if (HasAvailableInputMessages()) {
      SendUpdateProperties();
      _isEndPush = true;
    } else if (_isEndPush) {
      // One more snapshot after the last active step tells the others how the hero came to rest;
      // after that nothing is recorded until something happens.
      SendUpdateProperties();
      _isEndPush = false;
    }
    // A snapshot that may not go yet stays in `request`, where a newer one replaces it, so what
    // goes out is the latest and not a backlog.
    if (FullAvailableTimeDistance() && request) {
      if (send_snapshot_) send_snapshot_(*request);
      _prevTimeStamp = GetCurrentUnixTimestampMillis();
      request.reset();
    }
  }
  DoState(MyState);
  DoAction(MyAction);
}

void MyPlayerCtrl::DoState(STATE state) {
  switch (state) {
    case STATE::NONE:
    case STATE::IDLE: PlayAnimIDLE(); break;
    case STATE::MOVE: DoMove(); break;
    // DEAD lasts one step, long enough for the snapshot taken just before to carry it.
    case STATE::DEAD: MyState = STATE::NONE; break;
    case STATE::STUN:
    case STATE::BIND:
      _countTimeStuning -= engine::Clock::Current().DeltaTime();
      if (_countTimeStuning > 0) {
        // With 2 seconds in all and 0.5 left the bar is 0.25 wide. A lock of zero length takes the
        // other branch at once, so there is no division by zero.
        if (CountDownFreeDom) CountDownFreeDom->SetScale({_countTimeStuning / _timeStuning, 1});
      } else {
        if (CountDownFreeDom && CountDownFreeDom->Parent()) CountDownFreeDom->Parent()->SetActive(false);
        // The state has to be cleared first, because EnableController refuses to turn the pad on
        // for a locked player.
        MyState = STATE::NONE;
        EnableController(true);
        if (MyAnim) MyAnim->SetTimeScale(1);
      }
      break;
    default: break;
  }
}

void MyPlayerCtrl::PlayAnimIDLE() {
  if (!MyAnim || !OnGround() || _aimingSkill) return;
  if (_isAiming) {
    MyAnim->PlayNewStableAnimation(StringDefine::Animation::TRACK1_IDLE, true);
    // Stamped on each aiming step, so the plain idle waits kAimIdleHold after the last of them and
    // does not cut the aiming pose short.
    _timeScenePlayIDLE = Now();
    return;
  }
  // IDLE becomes NONE once the hero stands on the ground; HasAvailableInputMessages counts IDLE as
  // activity, so a resting hero would otherwise keep sending snapshots.
  MyState = STATE::NONE;
  if (Now() - _timeScenePlayIDLE > kAimIdleHold)
    MyAnim->PlayNewStableAnimation(StringDefine::Animation::IDLE, true);
}

void MyPlayerCtrl::DoMove() {
  float step = engine::Clock::Current().DeltaTime();
  engine::Vec2 at = Transform().WorldPosition();
  // Walking shifts the position and leaves the velocity alone, so jumps and falls go on
  // undisturbed.
  Transform().SetWorldPosition({at.x + _mySpeed * step, at.y});
  // While aiming, the drag decides where the hero looks, so it can run one way and shoot the
  // other.
  if (!_isAiming) {
    UpdateRotation({_mySpeed, 0});
    if (std::abs(_mySpeed) > 0) SetAimDirection({_mySpeed, 0});
  }
  if (MyAnim && OnGround() && !_delayAiming)
    MyAnim->PlayNewStableAnimation(
        _isAiming ? StringDefine::Animation::TRACK1_RUN : StringDefine::Animation::RUN, true);
}

void MyPlayerCtrl::DoAction(ACTION action) {
  switch (action) {
    case ACTION::SHOOT: DoShoot(); break;
    case ACTION::JUMP:
      // _countJump goes back to zero on landing, in OnCollisionEnter.
      if (_countJump < _jumpCountConfig) {
        ++_countJump;
        DoJump();
      }
      break;
    case ACTION::SKILL1: DoSkillA(); break;
    case ACTION::SKILL2: DoSkillB(); break;
    case ACTION::FALLING:
      if (BoundingBox) BoundingBox->SetTrigger(true);
      break;
    case ACTION::PREPARE_SKILL1: PrepareSkillA(); break;
    case ACTION::PREPARE_SKILL2: PrepareSkillB(); break;
    case ACTION::PREPARE_JUMP: PrepareJump(); break;
    case ACTION::PET_SKILL:
      if (MyPet) {
        MyPet->OnPetSkill();
        if (_pet == static_cast<uint8_t>(EnumDefine::PET::BOOK)) StartRoutine(IEProtect());
      }
      break;
    default: break;
  }
  // Cleared after the switch, so an action set directly by one of the steps above would be lost;
  // PrepareJump sets JUMP from a timer instead.
  MyAction = ACTION::NONE;
  if (MyRigid2D) OnUpdateAnimationJupm(MyRigid2D->Velocity());
}

void MyPlayerCtrl::PrepareJump() {
  if (MyAnim) MyAnim->AddStableAnimation(StringDefine::Animation::JUMP_START, false, true);
  // Borrowed during the wind-up: PlayAnimIDLE returns while it is set, so the idle does not
  // replace the jump's start.
  _aimingSkill = true;
  CallAfter(kJumpWindUp, [this] {
    MyAction = ACTION::JUMP;
    _aimingSkill = false;
  });
}

void MyPlayerCtrl::DoJump() {
  if (MyAnim) MyAnim->PlayNewStableAnimation(StringDefine::Animation::JUMP_UP, false);
  if (MyRigid2D) {
    // Removing the vertical speed gives each jump the same height. For a body of mass 1 falling at
    // 8, an impulse of 15 would otherwise leave only 7 upward.
    MyRigid2D->SetVelocity({MyRigid2D->Velocity().x, 0});
    MyRigid2D->AddImpulse({0, _jumpForceConfig});
  }
  GeneralPools* pool = GeneralPools::Instance();
  if (engine::Node* puff = pool ? pool->GetObject(EnumDefine::ObjectName::JUMP_EFFECT) : nullptr) {
    puff->SetWorldPosition(Transform().WorldPosition());
    // The puff plays its state from the start, by an animator or as a skeleton.
    if (auto* animator = puff->GetComponent<engine::Animator>())
      animator->Play(StringDefine::Animation::JUMP_EFFECT);
    else if (auto* skeleton = puff->GetComponentInChildren<engine::SkeletonView>(true))
      skeleton->GetSkeleton().SetAnimation(0, StringDefine::Animation::JUMP_EFFECT, false);
    pool->ReturnAfter(kJumpPuffSeconds, *puff);
  }
}

void MyPlayerCtrl::DoShoot() {
  if (MyAnim) MyAnim->AddStableAnimation(StringDefine::Animation::TRACK2_HIT, false, true);
  // The aim is normalised, so how far the stick was dragged does not reach the gun. Without an
  // animation the shot starts at the body's own position.
  if (MyGuns)
    MyGuns->NormalAttack(MyAnim ? MyAnim->GunTipPoint() : Transform().WorldPosition(),
                         Normalised(AimDirection()));
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::NORMAL_ATTACK);
}

// Unlike the normal shot, both skills receive _directSkill as it stands, with its length.
void MyPlayerCtrl::DoSkillA() {
  if (MyGuns) MyGuns->DoSkillA(MyAnim ? MyAnim->GunTipPoint() : Transform().WorldPosition(), _directSkill);
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_A);
}

void MyPlayerCtrl::DoSkillB() {
  if (MyGuns) MyGuns->DoSkillB(MyAnim ? MyAnim->GunTipPoint() : Transform().WorldPosition(), _directSkill);
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_B);
}

engine::Routine MyPlayerCtrl::IEProtect() {
  auto ready = [] {
    GeneralPools* pool = GeneralPools::Instance();
    return pool && pool->SpawnPoolDone();
  };
  std::weak_ptr<bool> alive = alive_;
  if (!ready()) co_await engine::Until(ready);
  // The pool is looked up again after the wait, and the flag is tested before HasSceneObject,
  // since the scene may have gone in between.
  GeneralPools* pool = GeneralPools::Instance();
  if (!alive.lock() || !pool || !HasSceneObject()) co_return;
  if (engine::Node* armour = pool->GetObject(EnumDefine::ObjectName::ARMOR_PROTECTED)) {
    armour->SetParent(&SceneObject(), false);
    armour->SetLocalPosition({0, 0});
    pool->ReturnAfter(kArmourSeconds, *armour);
  }
}

// --- Contacts -----------------------------------------------------------------

void MyPlayerCtrl::OnCollisionEnter(const engine::Contact& /*contact*/) {
  // Touching a wall or ceiling in the air is not a landing and gives no jumps back.
  if (!OnGround()) return;
  _countJump = 0;
  if (!PlayerHasLock()) SetCanUseSkill(true);
}

void MyPlayerCtrl::OnCollisionExit(const engine::Contact& /*contact*/) {
  // Leaving one collider while still standing on another, as between two neighbouring boards,
  // changes nothing.
  if (OnGround()) return;
  SetCanUseSkill(false);
  DisableMarkSkill();
}

void MyPlayerCtrl::OnTriggerEnter(const engine::Contact& contact) {
  // A hard platform ends a drop as soon as it is met, so the hero falls through soft boards but
  // not through solid ground.
  if (contact.other && contact.OtherTag() == StringDefine::TAG::HARD_PLATFORM && BoundingBox)
    BoundingBox->SetTrigger(false);
}

void MyPlayerCtrl::OnTriggerExit(const engine::Contact& /*contact*/) {
  // Having passed through the board, the body turns solid again and can land on the next one.
  if (BoundingBox) BoundingBox->SetTrigger(false);
}

bool MyPlayerCtrl::Dropping() const { return BoundingBox && BoundingBox->IsTrigger(); }

// --- Snapshot -----------------------------------------------------------------

bool MyPlayerCtrl::HasAvailableInputMessages() {
  if (MyAction != ACTION::NONE || MyState != STATE::NONE || _isAiming) return true;
  engine::Vec2 at = Transform().WorldPosition();
  if (Length({at.x - _prevPosition.x, at.y - _prevPosition.y}) > kMovedDistance) {
    // Moved only when the threshold is passed, so slow drift adds up: with steps of 0.4 times
    // kMovedDistance, the third is reported.
    _prevPosition = at;
    return true;
  }
  return false;
}

bool MyPlayerCtrl::CheckShoot() const {
  return MyAction == ACTION::SHOOT || MyAction == ACTION::SKILL1 || MyAction == ACTION::SKILL2;
}

void MyPlayerCtrl::SendUpdateProperties() {
  CharactersRequest snapshot;
  snapshot.Action = static_cast<uint8_t>(MyAction);
  snapshot.State = static_cast<uint8_t>(MyState);
  snapshot.Aiming = _isAiming;
  snapshot.SkillAiming = _aimingSkill;
  snapshot.Position = ToWire(Transform().WorldPosition());
  snapshot.Velocity = ToWire({_mySpeed, MyRigid2D ? MyRigid2D->Velocity().y : 0.0f});
  snapshot.Direction = ToWire(AimDirection());
  // The muzzle position is filled in only for a shot or skill; other snapshots carry zero there.
  snapshot.FirePoint = ToWire(CheckShoot() && MyAnim ? MyAnim->GunTipPoint() : engine::Vec2{});
  snapshot.DirectSkill = ToWire(_directSkill);
  request = snapshot;
}

bool MyPlayerCtrl::FullAvailableTimeDistance() const {
  // The interval is in milliseconds, like the clock. A pending action goes out without waiting for
  // it, because it lives for one step and the next snapshot would overwrite it.
  return GetCurrentUnixTimestampMillis() - _prevTimeStamp > TIME_STAMP_SEND_INPUT || MyAction != ACTION::NONE;
}

}  // namespace Ravok::Controller
