/*
 * Replays a remote hero from two streams. UpdateEntity takes that player's snapshots, plays the
 * action and state at once and queues the position; UpdateCharacters takes the server's status and
 * turns it into death, stun, bind and jump-lock displays. OnUpdate then works on what they left
 * behind: it sets the aim, moves the hero along the queue and runs the stun countdown. Until
 * SetupCharacter has built the gun, voice and pet, the replays skip them through null checks.
 * Armour, jump puff and warning are borrowed from GeneralPools and handed back after use.
 */
#include "match/character/other_player_ctrl.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton_view.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/clock.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"
#include "framework/data/config_loader.h"
#include "framework/data/string_define.h"
#include "match/world/entities_mgr.h"
#include "match/world/general_pools.h"
#include "match/world/pet_follower.h"

namespace Ravok::Controller {
namespace {

constexpr std::string_view kTag = "OtherPlayerCtrl";
using Key = EnumDefine::ObjectName;

engine::Vec2 ToVec2(const TarvicHive::Model::Vector& vector) { return {vector.X, vector.Y}; }

// A negative result from Find becomes layer 0, so SetLayer and the gun get a usable index even for
// a name that is not configured.
int LayerNamed(std::string_view name) { return std::max(engine::PhysicsLayers::Global().Find(name), 0); }

// The spawn armour: once the shared pool is full, three seconds on the hero.
engine::Routine Protect(engine::Handle<engine::Node> hero) {
  auto pool_ready = [] {
    GeneralPools* pool = GeneralPools::Instance();
    return pool && pool->SpawnPoolDone();
  };
  while (!pool_ready()) {
    if (!hero) co_return;
    co_await engine::NextFrame();
  }
  // Both are held as handles because the routine sleeps for three seconds below, and pool and
  // armour are tested again before the armour is given back.
  engine::Handle<GeneralPools> pool = GeneralPools::Instance();
  engine::Handle<engine::Node> armour = pool->GetObject(Key::ARMOR_PROTECTED);
  // The hero is tested once more here: the wait loop can end right after a NextFrame without
  // having looked at it again.
  if (!armour || !hero) co_return;
  armour->SetParent(hero.Get(), false);
  armour->SetLocalPosition({0, 0});
  co_await engine::Seconds(OtherPlayerCtrl::kArmourSeconds);
  if (pool && armour) pool->TakeOffToPool(*armour);
}

}  // namespace

OtherPlayerCtrl::OtherPlayerCtrl(engine::Node& object) : BaseCharacters(object) {
  if (MyRigid2D) {
    MyRigid2D->SetGravityScale(0);
    // Only the snapshots place it: a dynamic body bumped by the local hero
    // kept the speed it was given, with no gravity to end it, and drifted or
    // hung in the air until its player's next move.
    MyRigid2D->SetType(engine::RigidBody::Type::Kinematic);
  }
  object.SetTag(std::string(StringDefine::TAG::OTHER_PLAYER));
}

int64_t OtherPlayerCtrl::LocalMilliseconds() {
  return std::llround(engine::Clock::Current().RealTime() * 1000);
}

void OtherPlayerCtrl::SetupCharacter(const GameProtocol::GAM::PlayerGameInfo& info, uint8_t own_team) {
  // The base paints the bar by side, so the side is known first.
  IsAlly = info.TeamId == own_team;
  BaseCharacters::SetupCharacter(info, own_team);
  int bullet_layer = 0;
  // The hero's side picks two layers: its own body's and the one its replayed bullets fly on,
  // which is handed to the gun below.
  if (IsAlly) {
    SceneObject().SetLayer(LayerNamed(StringDefine::LAYER::PLAYER));
    bullet_layer = LayerNamed(StringDefine::LAYER::BULLET_PLAYER);
  } else {
    SceneObject().SetLayer(LayerNamed(StringDefine::LAYER::ENEMY));
    bullet_layer = LayerNamed(StringDefine::LAYER::BULLET_ENEMY);
  }
  // Gun and voice are made only once; a later set-up of the same hero keeps them, while the side's
  // layer and the armour are applied anew.
  if (!MyGuns) {
    InitMyGuns(info.CharacterType, bullet_layer, info.GunProperties);
    const ConfigLoader* data = ConfigLoader::Instance();
    const SoundDictionary* sounds =
        data ? data->GetCharacterSound(static_cast<EnumDefine::CHARACTER>(info.CharacterType)) : nullptr;
    if (sounds) InitSoundResource(*sounds);
  }
  if (!info.IsOfflineMode && !MyPet && info.Pet.PetId != 0) MakePet(info);
  StartProtection();
}

// An id outside 1 to 255 never reaches GetPet; it leaves the path empty and ends in the log line
// below, as does a missing world. `_pet` is set only when a pet is really made.
void OtherPlayerCtrl::MakePet(const GameProtocol::GAM::PlayerGameInfo& info) {
  auto id = static_cast<EnumDefine::PET>(info.Pet.PetId);
  const ConfigLoader* data = ConfigLoader::Instance();
  std::string path = data && info.Pet.PetId > 0 && info.Pet.PetId <= 255 ? data->GetPet(id) : std::string();
  EntitiesMgr* world = EntitiesMgr::Instance();
  if (path.empty() || !world) {
    engine::Log::Info(kTag, "pet {} of {} has no template; the hero goes without", info.Pet.PetId,
                      SceneObject().Name());
    return;
  }
  // GetPet wants the owner as a shared pointer, so the hero looks itself up among the world's
  // players instead of wrapping `this` in a second owner.
  std::shared_ptr<BaseCtrl> self;
  for (const auto& [actor, hero] : world->Players())
    if (hero.get() == this) self = hero;
  if (!self) return;  // not one of the world's heroes
  if (!path.ends_with(".xml")) path += ".xml";
  // The pet hangs under the scene root, not under the hero, so it doesn't inherit the hero's
  // movement; the hero is the parent only when there is no scene.
  engine::Scene* scene = SceneObject().GetScene();
  engine::Node& pet = engine::LayoutLoader::Global().Instantiate(path, scene ? scene->Root() : SceneObject());
  pet.SetWorldPosition(Transform().WorldPosition());  // it sets off from its owner
  _pet = id;
  MyPet = world->GetPet(pet, self);
}

void OtherPlayerCtrl::StartProtection() {
  if (HasSceneObject()) StartRoutine(Protect(&SceneObject()));
}

// All fields are copied before DoAction runs, because a shot reads `_firePoint` and `_direction`
// and a skill reads `_directSkill`; acting earlier would replay them with the previous snapshot's
// aim.
void OtherPlayerCtrl::UpdateEntity(const CharactersRequest& snapshot) {
  MyAction = static_cast<ACTION>(snapshot.Action);
  MyState = static_cast<STATE>(snapshot.State);
  _targetPosition = ToVec2(snapshot.Position);
  _velocity = ToVec2(snapshot.Velocity);
  _direction = ToVec2(snapshot.Direction);
  _directSkill = ToVec2(snapshot.DirectSkill);
  _isAiming = snapshot.Aiming;
  _skillAiming = snapshot.SkillAiming;
  _firePoint = ToVec2(snapshot.FirePoint);
  DoAction(MyAction);
  DoState(MyState);
  _queuePosition.push_back({_targetPosition, LocalMilliseconds()});
}

void OtherPlayerCtrl::DoAction(ACTION action) {
  switch (action) {
    case ACTION::SHOOT: DoActionShoot(); break;
    case ACTION::JUMP: PlayJumpPuff(); break;
    case ACTION::SKILL1: DoActionSkillA(); break;
    case ACTION::SKILL2: DoActionSkillB(); break;
    case ACTION::FALLING:
      if (BoundingBox) BoundingBox->SetTrigger(true);  // nothing here turns it back
      break;
    case ACTION::PREPARE_SKILL1: DoActionPrepareSkillA(); break;
    case ACTION::PREPARE_SKILL2: DoActionPrepareSkillB(); break;
    case ACTION::PREPARE_JUMP: DoActionPrepareJump(); break;
    case ACTION::PET_SKILL:
      if (MyPet) MyPet->OnPetSkill();
      if (_pet == EnumDefine::PET::BOOK) StartProtection();
      break;
    default: break;
  }
}

// Stun, bind and death fall to the default: their display comes from the server's status in
// UpdateCharacters. The jump animation is updated for every state.
void OtherPlayerCtrl::DoState(STATE state) {
  switch (state) {
    case STATE::NONE:
    case STATE::IDLE:
      UpdateRotation({_direction.x, 0});
      if (MyAnim && OnGround() && !_skillAiming)
        MyAnim->PlayNewStableAnimation(
            _isAiming ? StringDefine::Animation::TRACK1_IDLE : StringDefine::Animation::IDLE, true);
      break;
    case STATE::MOVE:
      // While aiming the hero faces its aim, otherwise its movement, so it can run backwards: with
      // velocity x -3 and aim x 1 the turn is taken from the 1.
      UpdateRotation({_isAiming ? _direction.x : _velocity.x, 0});
      if (MyAnim && OnGround())
        MyAnim->PlayNewStableAnimation(
            _isAiming ? StringDefine::Animation::TRACK1_RUN : StringDefine::Animation::RUN, true);
      break;
    default: break;
  }
  OnUpdateAnimationJupm(_velocity);
}

void OtherPlayerCtrl::DoActionShoot() {
  if (MyAnim) MyAnim->AddStableAnimation(StringDefine::Animation::TRACK2_HIT, false, true);
  // A shot starts at the sender's own fire point, whereas the skills below start at this copy's
  // gun tip and so need MyAnim too.
  if (MyGuns) MyGuns->NormalAttack(_firePoint, _direction);
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::NORMAL_ATTACK);
}

void OtherPlayerCtrl::DoActionSkillA() {
  if (MyGuns && MyAnim) MyGuns->DoSkillA(MyAnim->GunTipPoint(), _directSkill);
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_A);
}

void OtherPlayerCtrl::DoActionSkillB() {
  if (MyGuns && MyAnim) MyGuns->DoSkillB(MyAnim->GunTipPoint(), _directSkill);
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_B);
}

void OtherPlayerCtrl::DoActionPrepareJump() {
  if (MyAnim) MyAnim->AddStableAnimation(StringDefine::Animation::JUMP_START, false, true);
}

void OtherPlayerCtrl::PlayJumpPuff() {
  GeneralPools* pool = GeneralPools::Instance();
  engine::Node* puff = pool && HasSceneObject() ? pool->GetObject(Key::JUMP_EFFECT) : nullptr;
  if (!puff) return;  // the pool is still filling: no puff this time
  // The puff is placed in the world and not parented to the hero, so it stays where the jump
  // began.
  puff->SetWorldPosition(Transform().WorldPosition());
  if (auto* skeleton = puff->GetComponentInChildren<engine::SkeletonView>())
    skeleton->GetSkeleton().SetAnimation(0, StringDefine::Animation::JUMP_EFFECT, false);
  pool->ReturnAfter(kJumpPuffSeconds, *puff);
}

void OtherPlayerCtrl::OnUpdate() {
  if (!HasSceneObject()) return;
  SetAimDirection(_direction);
  const engine::Clock& clock = engine::Clock::Current();
  // A frame behind, in whole milliseconds as the arrivals are stamped.
  double render_ms = std::round(static_cast<double>(LocalMilliseconds()) -
                                static_cast<double>(clock.UnscaledDeltaTime()) * 1000.0);
  engine::Vec2 at = Transform().WorldPosition();
  engine::Vec2 moved = Interpolate(_queuePosition, at, render_ms);
  if (!(moved == at)) Transform().SetWorldPosition(moved);
  RunStunCountDown();
}

// The step starts from `at`, the place now shown, not from queue[0]'s position. With arrivals at
// 1000 and 1040 ms, x 0 shown and x 4 next, a frame at 1010 has fraction 0.25 and gives 1; one at
// 1020 has 0.5 and gives 1 + 0.5 * 3 = 2.5. From 1040 on the hero is put at 4.
engine::Vec2 OtherPlayerCtrl::Interpolate(std::deque<QueueAction>& queue, engine::Vec2 at, double render_ms) {
  if (queue.size() < 2) return at;
  // The entry just reached stays at the front, as its time starts the next span; only the one
  // before it is dropped.
  while (queue.size() >= 2 && render_ms >= static_cast<double>(queue[1].TimeStamp)) {
    at = queue[1].Position;
    queue.pop_front();
  }
  if (queue.size() < 2) return at;
  double span = static_cast<double>(queue[1].TimeStamp - queue[0].TimeStamp);
  // Two arrivals in one millisecond: the later one is due at once.
  auto fraction =
      static_cast<float>(span > 0 ? (render_ms - static_cast<double>(queue[0].TimeStamp)) / span : 1.0);
  return engine::Lerp(at, queue[1].Position, fraction);
}

// A value below 0 means nothing is running. With 0.5 s left of a 2 s stun the bar's x scale is
// 0.25; the clamp keeps it from turning negative in the last frame, and the zero test guards the
// division. The end branch runs once, since the next frame returns at the top.
void OtherPlayerCtrl::RunStunCountDown() {
  if (_countTimeStuning < 0) return;
  _countTimeStuning -= engine::Clock::Current().DeltaTime();
  if (_timeStuning != 0 && CountDownFreeDom)
    CountDownFreeDom->SetScale({std::max(_countTimeStuning, 0.0f) / _timeStuning, 1});
  if (_countTimeStuning < 0) {
    if (MyAnim) MyAnim->SetTimeScale(1);
    ShowCountDown(false);
  }
}

void OtherPlayerCtrl::ShowCountDown(bool shown) {
  // The bar's parent is switched, so whatever else hangs under it shows and hides along with the
  // bar.
  if (CountDownFreeDom && CountDownFreeDom->Parent()) CountDownFreeDom->Parent()->SetActive(shown);
}

void OtherPlayerCtrl::UpdateCharacters(const GameProtocol::GAM::PlayerUpdate& status) {
  BaseCharacters::UpdateCharacters(status);
  if (status.RemainHp <= 0) {
    PlayEffectDead();
    DrawHealthBar(1);
    ResetBody();
  }
  // Only a change of status starts a stun or bind. The same value repeated in later updates would
  // otherwise refill the countdown each time.
  if (status.CharacterStatus != _cacheState) {
    auto state = static_cast<STATE>(status.CharacterStatus);
    if (state == STATE::STUN || state == STATE::BIND) {
      _timeStuning = status.TimeEffect;
      _countTimeStuning = status.TimeEffect;
      ShowCountDown(true);
      if (state == STATE::STUN) {
        // A stun freezes the animation at time scale 0 until the countdown or ResetBody sets it
        // back to 1; a bind leaves time running and plays the idle.
        if (MyAnim) MyAnim->SetTimeScale(0);
        StartRoutine(IEPlayStatusFX(status.StatusByCharType, _timeStuning));
      } else if (MyAnim) {
        MyAnim->PlayNewStableAnimation(StringDefine::Animation::IDLE, true);
      }
    }
    _cacheState = status.CharacterStatus;
  }
  if (status.PickupItemTypes == kJumpLockOver) {
    // One warning at most is shown per hero. If the pool has none to give, the handle stays empty
    // and the next status carrying the lock tries again.
    ReturnJumpLockWarning();
  } else if (status.PickupItemTypes == kJumpLock && !_objWarningLockJump && HasSceneObject()) {
    GeneralPools* pool = GeneralPools::Instance();
    if (engine::Node* warning = pool ? pool->GetObject(Key::WARNING_LOCK_JUMP) : nullptr) {
      warning->SetParent(&SceneObject(), false);
      warning->SetLocalPosition(kWarningOffset);
      _objWarningLockJump = warning;
    }
  }
}

void OtherPlayerCtrl::ReturnJumpLockWarning() {
  if (GeneralPools* pool = GeneralPools::Instance(); pool && _objWarningLockJump)
    pool->TakeOffToPool(*_objWarningLockJump);
  // The handle is cleared even when the pool is gone, so a later jump lock can show a new warning.
  _objWarningLockJump.Reset();
}

// Called on death. Without it a hero that died stunned would keep its frozen animation and its bar
// until the countdown ran out, and the warning until the lock's end arrived.
void OtherPlayerCtrl::ResetBody() {
  ShowCountDown(false);
  if (MyAnim) MyAnim->SetTimeScale(1);
  ReturnJumpLockWarning();
}

}  // namespace Ravok::Controller
