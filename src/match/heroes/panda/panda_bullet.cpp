/*
 * Runs Panda's shot, hook and bomb in one class, told apart by BulletType. The rows set what the
 * shared bullet code does on contact, while OnUpdate moves the hook by its tether and the bomb by
 * its roll, and shuts either down when its step returns false. A hook's contacts go through
 * HookTouches, which lets the base deal the damage before it turns the tether back and catches the
 * body.
 */
#include "match/heroes/panda/panda_bullet.h"

#include <array>
#include <string_view>

#include "engine/anim/skeleton_view.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/clock.h"
#include "framework/data/string_define.h"
#include "match/character/anim_ctrl.h"
#include "match/world/collision_events.h"

namespace Ravok::Controller {
namespace {

using TAG = StringDefine::TAG;

// What the hook and the bomb stop on; other bodies only take the damage.
constexpr std::array<std::string_view, 3> kStoppers = {TAG::MY_PLAYER, TAG::OTHER_PLAYER, TAG::ENEMY};

}  // namespace

const BulletRows& PandaBullet::Rows() {
  using Key = EnumDefine::ObjectName;
  // The hook's row names no impact and no end, only the tags it stops on, which HookTouches asks
  // for through Takes.
  static const BulletRows rows = {{
      {.motion = BulletMotion::None},
      {.contact = {.impact = Key::IMPACT_NORMAL}},
      {.motion = BulletMotion::Tether, .contact = {.only_tags = kStoppers}},  // its catch is its own
      // The bomb stops on its first player or enemy, explodes, and ends
      // when the explosion has played.
      {.motion = BulletMotion::Roll,
       .contact = {.end = ContactEnd::StopAnimateEnd,
                   .only_tags = kStoppers,
                   .sound = EnumDefine::LobbySound::JINX_BOMB_EXPLOSION,
                   .end_clip = kExplode,
                   .ends_with_clip = true}},
  }};
  return rows;
}

void PandaBullet::OnFireSkillA(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                               int layer, AnimCtrl& animation) {
  Fire(position, direction, record, layer, BULLET::SKILL_A);
  // The record's speed and distance become the pace and the reach of the line, which starts from
  // the node that Fire has just placed.
  tether_.Start(SceneObject(), record.Speed, record.Distance);
  caster_ = &animation;
}

void PandaBullet::OnFireSkillB(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                               int layer) {
  Fire(position, direction, record, layer, BULLET::SKILL_B);
  engine::Node& bomb = SceneObject();
  // Only direct children get the layer; a node nested deeper would keep its old one.
  for (size_t i = 0; i < bomb.ChildCount(); ++i) bomb.Child(i).SetLayer(layer);  // its trigger too
  if (_rigid2D) _rigid2D->SetGravityScale(1);
  if (engine::SkeletonView* bomb = BombSkeleton()) {
    // Bombs are reused from the pool, so the explosion track is emptied before the roll loops on
    // track 0; otherwise an earlier explosion could still show over it.
    bomb->GetSkeleton().ClearTrack(kExplodeTrack);
    bomb->GetSkeleton().SetAnimation(0, kRoll, true);
  }
}

void PandaBullet::OnUpdate() {
  float frame = engine::Clock::Current().DeltaTime();
  switch (BulletType) {
    case BULLET::NORMAL: HeroBullet::OnUpdate(); break;
    case BULLET::SKILL_A: {
      // The anchor is read anew each frame because the arm moves with the animation; without a
      // caster the hook's own place stands in.
      engine::Vec2 anchor = caster_ ? caster_->GunTipPoint(kAnchorBone) : SceneObject().WorldPosition();
      if (!tether_.Step(anchor, frame)) ShutDown();
      break;
    }
    case BULLET::SKILL_B:
      // The roll is built afresh each frame and keeps nothing between frames, so a stop made by a
      // contact counts from the next update.
      if (!RollMotion{.stopped = Stopped()}.Step(SceneObject(), _direct, _speed, frame)) ShutDown();
      break;
    default: break;
  }
}

void PandaBullet::OnTriggerEnter(const engine::Contact& contact) {
  if (BulletType == BULLET::SKILL_A)
    HookTouches(contact);
  else
    HeroBullet::OnTriggerEnter(contact);
}

void PandaBullet::HookTouches(const engine::Contact& contact) {
  // Held by handle: the hook's own damage may end the enemy it strikes.
  engine::Handle<engine::Node> body = &contact.OtherBodyNode();
  // Both answers are taken before the damage is dealt, since the body they are about may be gone
  // afterwards.
  bool stops = Row().contact.Takes(contact.OtherTag());
  bool enemy = contact.OtherTag() == TAG::ENEMY;
  HeroBullet::OnTriggerEnter(contact);  // its row shows no impact: only the damage
  if (!stops) return;
  tether_.TurnBack();
  bool opponents =
      SceneObject().Layer() == engine::PhysicsLayers::Global().Find(StringDefine::LAYER::BULLET_ENEMY);
  // A hook on the layer BULLET_ENEMY catches whatever stopped it, and any other hook only a body
  // tagged ENEMY. So the local player's hook that meets OTHER_PLAYER turns back empty, and so does
  // one whose target ended under the damage, as its handle is then empty.
  if (!body || !(opponents || enemy)) return;
  tether_.Catch(*body);
  if (auto* relay = body->GetComponent<CollisionEvents>()) relay->LockPlayer();
}

engine::SkeletonView* PandaBullet::BombSkeleton() const {
  return HasSceneObject() ? SceneObject().GetComponentInChildren<engine::SkeletonView>(true) : nullptr;
}

}  // namespace Ravok::Controller
