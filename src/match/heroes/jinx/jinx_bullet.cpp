#include "match/heroes/jinx/jinx_bullet.h"

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "framework/data/string_define.h"
#include "match/character/base_characters.h"
#include "match/heroes/common/area_query.h"
#include "match/heroes/common/cast_timeline.h"
#include "match/heroes/common/match_sound.h"
#include "match/world/collision_events.h"

namespace Ravok::Controller {
namespace {

using Key = EnumDefine::ObjectName;
using TAG = StringDefine::TAG;

bool InStage(const engine::Node& node) {
  const engine::Scene* scene = node.GetScene();
  return scene && scene->Name() == JinxBullet::kStageScene;
}

// How far over a platform's node a mine comes to rest: a thin platform's
// height, but never higher than over a tall one, so that a platform just
// under the tall mark (our islands are one unit) does not leave it hovering.
float RestHeight(const engine::Collider& platform) {
  float height = 0;
  if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&platform))
    height = box->Size().y;
  else
    height = platform.Bounds().height;  // another shape: its height in the world
  if (height > JinxBullet::kTallPlatform) return JinxBullet::kTallPlatformRise;
  return std::min(height, JinxBullet::kTallPlatformRise);
}

}  // namespace

const BulletRows& JinxBullet::Rows() {
  static const BulletRows rows = {{
      {.motion = BulletMotion::None},
      {.flash = FlashKind::Rotating,
       .flash_key = Key::FLASH_NORMAL,
       .contact = {.impact = Key::IMPACT_NORMAL}},
      {.motion = BulletMotion::ArcThenOn},  // the mine's contacts are its own
      {.motion = BulletMotion::ArcThenOn,
       .flash = FlashKind::Rotating,
       .flash_key = Key::FLASH_SKILL_B,
       .contact = {.impact = Key::IMPACT_SKILL_B, .sound = EnumDefine::LobbySound::JINX_BOMB_EXPLOSION},
       .turns_on_arc = true},
  }};
  return rows;
}

void JinxBullet::OnFireSkillA(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                              int layer) {
  if (_rigid2D) {
    _rigid2D->SetType(engine::RigidBody::Type::Dynamic);  // so that platforms stop it
    _rigid2D->SetGravityScale(0);
  }
  // Its fuse (a trigger of its own below it) is on its side's layer too.
  if (HasSceneObject())
    for (engine::Node* part : Transform().Descendants()) part->SetLayer(layer);
  Lob(match::LevelArc(position, direction.x * record.Distance, kMinePeak), kMineSeconds, direction, record,
      layer, BULLET::SKILL_A);
  _endCurve = false;
  if (!Pool()) return;
  _waitSkillA = CastTimeline::Run(*Pool(),
                                  {{.at = kFuseSeconds,
                                    .act =
                                        [this] {
                                          _waitSkillA = {};
                                          ShutDown();
                                          PlayMatchSound(EnumDefine::LobbySound::JINX_BOMB_EXPLOSION);
                                        }}},
                                  {.life = Life(), .object = Pool()->NodeHandle(), .locked = {}});
}

void JinxBullet::OnFireSkillB(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                              int layer) {
  Lob(match::LevelArc(position, direction.x * record.Distance, kRocketPeak), kRocketSeconds, direction,
      record, layer, BULLET::SKILL_B);
}

void JinxBullet::OnUpdate() {
  if (BulletType == BULLET::SKILL_A && _endCurve) return;
  HeroBullet::OnUpdate();
}

void JinxBullet::OnTriggerEnter(const engine::Contact& contact) {
  if (BulletType != BULLET::SKILL_A) {
    HeroBullet::OnTriggerEnter(contact);
    return;
  }
  // A mine hurts only by its blast, and only players set it off.
  const std::string& tag = contact.OtherTag();
  if (tag == TAG::MY_PLAYER || tag == TAG::OTHER_PLAYER) ShutDown();
}

void JinxBullet::OnCollisionEnter(const engine::Contact& contact) {
  if (BulletType != BULLET::SKILL_A || _endCurve || !HasSceneObject()) return;
  engine::Vec2 at = Transform().WorldPosition();
  if (InStage(Transform())) {
    Settle(at);
    return;
  }
  const std::string& tag = contact.OtherTag();
  if (!ArcDone() || (tag != TAG::SOFT_PLATFORM && tag != TAG::HARD_PLATFORM) || !contact.other) return;
  Settle({at.x, contact.OtherNode().WorldPosition().y + RestHeight(*contact.other)});
}

void JinxBullet::Settle(engine::Vec2 at) {
  _endCurve = true;
  if (_rigid2D) {
    _rigid2D->SetVelocity({});
    _rigid2D->SetType(engine::RigidBody::Type::Kinematic);  // nothing shoves it off now
  }
  Transform().SetWorldPosition(at);
}

void JinxBullet::OnDestroyed() {
  if (_waitSkillA) engine::RoutineScheduler::Current().Stop(_waitSkillA);  // every going ends the fuse
  _waitSkillA = {};
  if (BulletType == BULLET::SKILL_A && HasSceneObject()) {
    if (Pool())
      if (engine::Node* blast = Pool()->GetObject(Key::IMPACT_SKILL_A)) SpawnImpactEffect(*blast);
    AreaQuery{.center = Transform().WorldPosition(),
              .radius = kBlastRadius,
              .mask = BaseCharacters::kEnemyMask,
              .tag = TAG::ENEMY}
        .ForEachRelay([this](CollisionEvents& relay) { relay.TakeDame(_damage); });
  }
  HeroBullet::OnDestroyed();
}

}  // namespace Ravok::Controller
