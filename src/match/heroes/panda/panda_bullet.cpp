#include "match/heroes/panda/panda_bullet.h"

#include "engine/anim/skeleton_view.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/clock.h"
#include "framework/data/string_define.h"
#include "framework/sound/lobby_sound_controller.h"
#include "match/character/anim_ctrl.h"
#include "match/world/collision_events.h"

namespace Ravok::Controller {
namespace {

// What the hook and the bomb stop on.
bool StopsThem(const std::string& tag) {
  return tag == StringDefine::TAG::MY_PLAYER || tag == StringDefine::TAG::OTHER_PLAYER ||
         tag == StringDefine::TAG::ENEMY;
}

}  // namespace

const BulletRows& PandaBullet::Rows() {
  using Key = EnumDefine::ObjectName;
  static const BulletRows rows = {{
      {.motion = BulletMotion::None},
      {.contact = {.impact = Key::IMPACT_NORMAL}},
      {.motion = BulletMotion::Tether},
      {.motion = BulletMotion::Roll},
  }};
  return rows;
}

void PandaBullet::OnFireSkillA(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                               int layer, AnimCtrl& animation) {
  Fire(position, direction, record, layer, BULLET::SKILL_A);
  tether_.Start(SceneObject(), record.Speed, record.Distance);
  caster_ = &animation;
}

void PandaBullet::OnFireSkillB(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                               int layer) {
  Fire(position, direction, record, layer, BULLET::SKILL_B);
  engine::Node& bomb = SceneObject();
  for (size_t i = 0; i < bomb.ChildCount(); ++i) bomb.Child(i).SetLayer(layer);  // its trigger too
  roll_ = {};
  if (_rigid2D) _rigid2D->SetGravityScale(1);
  if (engine::SkeletonView* bomb = BombSkeleton()) {
    bomb->GetSkeleton().ClearTrack(kExplodeTrack);
    bomb->GetSkeleton().SetAnimation(0, kRoll, true);
  }
}

void PandaBullet::OnUpdate() {
  float frame = engine::Clock::Current().DeltaTime();
  switch (BulletType) {
    case BULLET::NORMAL: HeroBullet::OnUpdate(); break;
    case BULLET::SKILL_A: {
      engine::Vec2 anchor = caster_ ? caster_->GunTipPoint(kAnchorBone) : SceneObject().WorldPosition();
      if (!tether_.Step(anchor, frame)) ShutDown();
      break;
    }
    case BULLET::SKILL_B:
      if (!roll_.Step(SceneObject(), _direct, _speed, frame)) ShutDown();
      break;
    default: break;
  }
}

void PandaBullet::OnTriggerEnter(const engine::Contact& contact) {
  switch (BulletType) {
    case BULLET::SKILL_A: HookTouches(contact); break;
    case BULLET::SKILL_B: BombTouches(contact); break;
    default: HeroBullet::OnTriggerEnter(contact); break;
  }
}

void PandaBullet::HookTouches(const engine::Contact& contact) {
  // Held by handle: the hook's own damage may end the enemy it strikes.
  engine::Handle<engine::Node> body = &contact.OtherBodyNode();
  bool stops = StopsThem(contact.OtherTag());
  bool enemy = contact.OtherTag() == StringDefine::TAG::ENEMY;
  HeroBullet::OnTriggerEnter(contact);  // its row shows no impact: only the damage
  if (!stops) return;
  tether_.TurnBack();
  bool opponents =
      SceneObject().Layer() == engine::PhysicsLayers::Global().Find(StringDefine::LAYER::BULLET_ENEMY);
  if (!body || !(opponents || enemy)) return;
  tether_.Catch(*body);
  if (auto* relay = body->GetComponent<CollisionEvents>()) relay->LockPlayer();
}

void PandaBullet::BombTouches(const engine::Contact& contact) {
  bool stops = StopsThem(contact.OtherTag());
  HeroBullet::OnTriggerEnter(contact);  // its row shows no impact: only the damage
  if (roll_.stopped || !stops) return;
  roll_.stopped = true;
  if (engine::SkeletonView* bomb = BombSkeleton()) {
    bomb->GetSkeleton().SetAnimation(kExplodeTrack, kExplode, false).on_complete =
        [this, life = std::weak_ptr<int>(life_), skeleton = engine::Handle<engine::SkeletonView>(bomb)] {
          if (skeleton) skeleton->GetSkeleton().ClearTrack(kExplodeTrack);
          if (life.lock() && !IsDestroyed()) ShutDown();
        };
  } else {
    ShutDown();  // nothing to play: over at once
  }
  if (LobbySoundController* sound = LobbySoundController::Instance())
    sound->PlaySound(EnumDefine::LobbySound::JINX_BOMB_EXPLOSION);
}

engine::SkeletonView* PandaBullet::BombSkeleton() const {
  return HasSceneObject() ? SceneObject().GetComponentInChildren<engine::SkeletonView>(true) : nullptr;
}

void PandaBullet::OnDestroyed() {
  if (BulletType == BULLET::SKILL_B)
    if (engine::SkeletonView* bomb = BombSkeleton()) bomb->GetSkeleton().ClearTrack(kExplodeTrack);
  life_.reset();
  HeroBullet::OnDestroyed();
}

}  // namespace Ravok::Controller
