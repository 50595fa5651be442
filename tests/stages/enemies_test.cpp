// The offline enemies as the entity world builds them, on a small stage with
// a local hero to hunt: hits through the hit relay (a hero's bullet's
// included) lower the hit points and the bar and float a number on the
// stage's HUD, the last one kills; stuns show their effect and pause the
// enemy; the factories build the kinds of the stages and nothing else; and
// the enemies' bullets come from and go back to their pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_view.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/layout_loader.h"
#include "framework/data/base_object.h"
#include "match/character/hero_fixture.h"
#include "match/world/base_bullets.h"
#include "match/world/collision_events.h"
#include "match/world/collision_listener.h"
#include "match/world/offline_stage.h"
#include "stages/enemies/base_enemy.h"
#include "stages/enemies/enemy_bullet_base.h"
#include "stages/enemies/enemy_pools.h"
#include "stages/enemies/register_enemies.h"
#include "support/expect_log.h"

namespace {

using namespace Ravok::Controller;
using ENEMY = EnumDefine::ENEMY;
using Key = EnumDefine::ObjectName;

// The stage's HUD as the enemies reach it: the numbers it was asked for.
class HudProbe : public engine::Component, public OfflineHud {
 public:
  QC_COMPONENT(HudProbe)
  struct Toast {
    engine::Vec2 at;
    bool ally;
    float dame;
  };
  void ToastDame(engine::Vec2 position, bool ally, float dame) override {
    toasts.push_back({position, ally, dame});
  }
  std::vector<Toast> toasts;

 protected:
  void Awake() override { OfflineHud::Slot().Claim(*this); }
  void OnDestroy() override { OfflineHud::Slot().Release(*this); }
};

// An enemy whose own behaviour only counts its turns.
class CountingEnemy : public BaseEnemy {
 public:
  using BaseEnemy::BaseEnemy;
  int turns = 0;

 protected:
  void Behave() override { ++turns; }
};

class Enemies : public testing_support::HeroFixture {
 protected:
  Enemies() {
    RegisterEnemies(engine::ComponentRegistry::Global());
    folder_.Write("prefabs/soldier.xml", R"(
      <body name="Soldier" layer="10" gravity="3" mass="1" freeze-rotation="true" collider="box" size="0.8 1.5" offset="0 0.75">
        <node name="Healthy" pos="0 1.9"><sprite name="HealthBar" size="2.85 0.48" sprite="foe"/></node>
      </body>)");
    auto& table = ConfigLoader::Instance()->EnemyConfig.EnemyData;
    for (ENEMY kind : {ENEMY::SOLDIER_LEVEL_1, ENEMY::TANK_BOSS_LV1, ENEMY::PLAYER})
      table[kind] = EnemyConfig{.HP = 300, .Damage = 30, .Speed = 2.5f, .Object = "prefabs/soldier"};
    table[ENEMY::SNIPER_LEVEL_1] = EnemyConfig{.HP = 220};  // no template yet
    hud_ = &AddNode("Hud").AddComponent<HudProbe>();
  }

  // An enemy of `kind` the world built, standing at (5, 0).
  BaseEnemy* Make(ENEMY kind) {
    auto made = std::dynamic_pointer_cast<BaseEnemy>(world_->GetEnemy(kind, entity_));
    if (made) made->SceneObject().GetComponent<engine::RigidBody>()->Teleport({5, 0});
    return made.get();
  }
  // A counting enemy on the soldier's body, registered, at (5, 0).
  CountingEnemy& MakeCounting() {
    engine::Node& body = engine::LayoutLoader::Global().Instantiate("prefabs/soldier.xml", scene_->Root());
    body.GetComponent<engine::RigidBody>()->Teleport({5, 0});
    auto made = MakeEntity<CountingEnemy>(body, EnemyConfig{.HP = 300}, entity_, false);
    world_->AddEntity(made);
    return *made;
  }
  static CollisionEvents& Relay(const BaseEnemy& enemy) {
    return *enemy.SceneObject().GetComponent<CollisionEvents>();
  }
  static engine::Node* Effect(const BaseEnemy& enemy, const char* name) {
    return enemy.SceneObject().Find(name);
  }

  HudProbe* hud_ = nullptr;
};

TEST_F(Enemies, HitsLowerTheBarFloatTheirNumberAndTheLastOneKills) {
  BaseEnemy* enemy = Make(ENEMY::SOLDIER_LEVEL_1);
  ASSERT_NE(enemy, nullptr);
  Frames(30);  // lands on the floor
  engine::Vec2 at = enemy->Transform().WorldPosition();
  EXPECT_FLOAT_EQ(enemy->HealthBar()->Size().x, 2.85f);

  // A hero's offline shot meets the body: the tag and the relay are the enemy's own.
  engine::Node& shot = AddNode("Shot");
  shot.AddComponent<engine::RigidBody>().SetType(engine::RigidBody::Type::Kinematic);
  shot.AddComponent<CollisionListener>();
  auto bullet = MakeEntity<BaseBullets>(shot);
  PropertiesBullet record(10, 10, 0, 0);
  record.Damage = 120;
  bullet->OnNormalFire({0, 1}, {1, 0}, record, 11);
  engine::Contact contact;
  contact.other = enemy->SceneObject().GetComponent<engine::BoxCollider>();
  bullet->OnTriggerEnter(contact);

  EXPECT_FLOAT_EQ(enemy->RemainHP(), 180);
  EXPECT_NEAR(enemy->HealthBar()->Size().x, 2.85f * 0.6f, 1e-4f);
  EXPECT_FLOAT_EQ(enemy->HealthBar()->Size().y, 0.48f);
  ASSERT_EQ(hud_->toasts.size(), 1u);
  EXPECT_NEAR(hud_->toasts[0].at.x, at.x, 1e-4f);
  EXPECT_NEAR(hud_->toasts[0].at.y, at.y + 1, 1e-4f);
  EXPECT_FALSE(hud_->toasts[0].ally);
  EXPECT_FLOAT_EQ(hud_->toasts[0].dame, -120);

  Relay(*enemy).TakeDame(-30);  // a heal
  EXPECT_FLOAT_EQ(enemy->RemainHP(), 210);
  EXPECT_FLOAT_EQ(hud_->toasts.back().dame, 30);
  // Knock-back and lock reach nothing.
  Relay(*enemy).ThrowAway({1, 0}, 150);
  Relay(*enemy).LockPlayer();
  Frames(5);
  EXPECT_NEAR(enemy->Transform().WorldPosition().x, at.x, 1e-3f);

  Relay(*enemy).TakeDame(500);  // overkill
  EXPECT_TRUE(enemy->IsDie());
  EXPECT_FALSE(enemy->HealthBar()->GetNode().ActiveSelf()) << "an empty bar is not drawn";
  EXPECT_FALSE(enemy->SceneObject().GetComponent<engine::BoxCollider>()->Enabled());
  EXPECT_FLOAT_EQ(enemy->SceneObject().GetComponent<engine::RigidBody>()->GravityScale(), 0);
  EXPECT_FLOAT_EQ(hud_->toasts.back().dame, -500);
}

TEST_F(Enemies, AStunShowsItsEffectAndPausesTheEnemyUntilItsTimeIsOver) {
  struct Case {
    uint8_t type;
    const char* effect;  // none: the stun shows nothing
  };
  for (Case c : {Case{0, "Freeze"}, Case{2, "Bind"}, Case{1, nullptr}}) {
    SCOPED_TRACE(c.type);
    CountingEnemy& enemy = MakeCounting();
    Frames(2);
    ASSERT_GT(enemy.turns, 0);
    Relay(enemy).StunOffline(c.type, 1);
    EXPECT_TRUE(enemy.IsStunned());
    int turns = enemy.turns;
    engine::Node* effect = c.effect ? Effect(enemy, c.effect) : nullptr;
    if (c.effect) {
      ASSERT_NE(effect, nullptr);
      EXPECT_EQ(effect->GetComponent<engine::SkeletonView>()->GetSkeleton().CurrentName(0), "start");
    } else {
      EXPECT_EQ(Effect(enemy, "Freeze"), nullptr);
      EXPECT_EQ(Effect(enemy, "Bind"), nullptr);
    }
    Seconds(0.5);
    EXPECT_EQ(enemy.turns, turns) << "its behaviour pauses";
    if (effect) {
      EXPECT_EQ(effect->GetComponent<engine::SkeletonView>()->GetSkeleton().CurrentName(0), "midle");
    }
    Seconds(0.6);
    EXPECT_FALSE(enemy.IsStunned());
    EXPECT_GT(enemy.turns, turns) << "released after the stun's time";
    if (effect) {
      EXPECT_EQ(effect->GetComponent<engine::SkeletonView>()->GetSkeleton().CurrentName(0), "end");
    }
    Seconds(1.1);
    if (c.effect) {
      EXPECT_EQ(Effect(enemy, c.effect), nullptr) << "back in the pool a second after its end";
    }
  }
}

TEST_F(Enemies, ALongerStunRunningIsKeptAndTheDeadDoNothing) {
  CountingEnemy& enemy = MakeCounting();
  Relay(enemy).StunOffline(0, 2);
  Relay(enemy).StunOffline(2, 0.5);
  Seconds(1);
  EXPECT_TRUE(enemy.IsStunned());
  Seconds(1.1);
  EXPECT_FALSE(enemy.IsStunned());
  Relay(enemy).TakeDame(300);
  int turns = enemy.turns;
  Frames(5);
  EXPECT_EQ(enemy.turns, turns);
}

TEST_F(Enemies, TimedWorkAndTheRelayEndQuietlyOnceTheirObjectsAreGone) {
  CountingEnemy& first = MakeCounting();
  CollisionEvents& relay = Relay(first);
  world_->RemoveEntity(first);
  Frames(1);
  relay.TakeDame(50);  // the body stays in the scene, its entity does not
  relay.StunOffline(0, 1);
  EXPECT_TRUE(hud_->toasts.empty());

  CountingEnemy& second = MakeCounting();
  Relay(second).StunOffline(2, 3);
  second.SceneObject().Destroy();
  Seconds(4);  // nothing touches the enemy, and nothing is logged
}

TEST_F(Enemies, TheWorldBuildsTheKindsOfTheStagesAndNothingElse) {
  size_t before = world_->EntityCount();
  BaseEnemy* soldier = Make(ENEMY::SOLDIER_LEVEL_1);
  BaseEnemy* boss = Make(ENEMY::TANK_BOSS_LV1);
  ASSERT_NE(soldier, nullptr);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(soldier->SceneObject().Tag(), "Enemy");
  EXPECT_EQ(boss->SceneObject().Tag(), "EnemyBoss");
  EXPECT_FLOAT_EQ(soldier->TotalHP(), 300);
  EXPECT_FLOAT_EQ(soldier->Record().Speed, 2.5f);
  EXPECT_EQ(soldier->Target(), entity_);
  EXPECT_EQ(world_->EntityCount(), before + 2);

  // 9 and 10 have no class (10 even has a template), nor has an unknown id.
  for (int id : {9, 10, 200}) EXPECT_EQ(Make(static_cast<ENEMY>(id)), nullptr) << id;
  EXPECT_EQ(Make(ENEMY::SNIPER_LEVEL_1), nullptr) << "its record names no template";
  EXPECT_EQ(Make(ENEMY::HELICOPTER_LEVEL_1), nullptr) << "the game data holds no record";
  EXPECT_EQ(world_->EntityCount(), before + 2);
  const auto& lines = testing_support::LoggedLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.find("no template for enemy") != std::string::npos;
                          }),
            2);
}

TEST_F(Enemies, EnemyBulletsComeFromTheirPoolAndGoBackToIt) {
  EXPECT_EQ(world_->GetEnemyBullet(Key::BULLET_SOLDIER_LV1), nullptr) << "no pool outside a stage";
  engine::Node& templates = AddNode("EnemyTemplates");
  templates.SetActive(false);
  engine::Node& shell = templates.AddChild("SoldierShot");
  shell.AddComponent<BaseObject>().ObjectName = Key::BULLET_SOLDIER_LV1;
  engine::Node& node = AddNode("EnemyPools");
  node.SetActive(false);
  auto& pool = node.AddComponent<EnemyPools>();
  pool._listObject = {{"", 2, &shell}};
  node.SetActive(true);
  EXPECT_EQ(EnemyPools::Instance(), &pool);
  while (!pool.SpawnPoolDone()) Step();

  auto bullet = std::dynamic_pointer_cast<EnemyBulletBase>(world_->GetEnemyBullet(Key::BULLET_SOLDIER_LV1));
  ASSERT_NE(bullet, nullptr);
  EXPECT_TRUE(bullet->SceneObject().ActiveSelf());
  EXPECT_EQ(pool.Queued(Key::BULLET_SOLDIER_LV1), 1u);
  EXPECT_EQ(world_->GetEnemyBullet(Key::BULLET_SNIPER_LV1), nullptr) << "a key the pool has none of";
  bullet->ShutDown();
  EXPECT_TRUE(bullet->IsDestroyed());
  EXPECT_EQ(pool.Queued(Key::BULLET_SOLDIER_LV1), 2u);
}

}  // namespace
