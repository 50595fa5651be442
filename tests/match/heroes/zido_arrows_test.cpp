// Zido's bow and arrows on the heroes' shared blocks: the fan and the
// charged arrow, what an arrow does on contact, the pool that may not have a
// copy yet, and the timed steps that end with the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world_pose.h"
#include "match/heroes/common/cast_timeline.h"
#include "match/heroes/hero_scene_fixture.h"
#include "match/heroes/zido/zido_gun.h"
#include "match/rules/volley.h"
#include "match/world/collision_events.h"

namespace {

using namespace Ravok::Controller;
using Key = EnumDefine::ObjectName;

float Degrees(engine::Vec2 v) { return std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>; }

TEST(Volley, TurnsEachShotFromTheHeadingOrFromTheAxis) {
  struct Case {
    match::Volley volley;
    engine::Vec2 heading;
    std::vector<float> degrees;
  };
  match::Volley fan{.shots = {{.turn_degrees = -10}, {.turn_degrees = 0}, {.turn_degrees = 10}}};
  match::Volley wave{.shots = {{.turn_degrees = 25}, {.turn_degrees = 85}}, .absolute = true};
  const Case cases[] = {
      {fan, {0, 3}, {80, 90, 100}},      // straight up, any length
      {fan, {-1, 0}, {170, 180, -170}},  // facing left
      {fan, {0, 0}, {-10, 0, 10}},       // no aim: along x
      {wave, {0, -1}, {25, 85}},         // absolute angles ignore the heading
  };
  for (const Case& c : cases) {
    auto shots = match::PlanVolley(c.volley, {2, 1}, c.heading);
    ASSERT_EQ(shots.size(), c.degrees.size());
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_NEAR(Degrees(shots[i].direction), c.degrees[i], 1e-3);
      EXPECT_NEAR(shots[i].direction.Length(), 1, 1e-5);
      EXPECT_EQ(shots[i].origin, (engine::Vec2{2, 1}));
    }
  }
}

// Zido's pool with a small template a key, filled before each test starts.
class ZidoArrows : public testing_support::HeroSceneFixture<ZidoPools> {
 protected:
  ZidoArrows() : HeroSceneFixture({.hero = EnumDefine::CHARACTER::ZIDO}) {
    for (Key key : {Key::BULLET_NORMAL, Key::BULLET_SKILL_A, Key::BULLET_SKILL_B}) Bullet(key);
    for (Key key : {Key::FLASH_NORMAL, Key::FLASH_SKILL_B, Key::IMPACT_NORMAL, Key::IMPACT_SKILL_A,
                    Key::IMPACT_SKILL_B})
      Effect(key, 0.3f, 2);
    FillPool();
    gun_record_.NormalBullet = PropertiesBullet(20, 8, 0, 0.3F);
    gun_record_.SkillABullet = PropertiesBullet(15, 6, 0, 5);
    gun_record_.SkillBBullet = PropertiesBullet(25, 10, 0, 6);
    gun_record_.SkillBBullet.Damage = 60;
  }

  // A body of `tag` entering the arrow's trigger; `frozen` hears an offline
  // freeze's seconds, or -1 for any other stun.
  void Meet(engine::Node& arrow, const std::string& tag, float* taken = nullptr, float* frozen = nullptr) {
    float seconds = 0;
    int status = -1;
    HeroSceneFixture::Meet(arrow, tag, taken, &seconds, &status);
    if (frozen && status >= 0) *frozen = status == 0 ? seconds : -1;
  }

  PropertiesGun gun_record_;
};

TEST_F(ZidoArrows, SkillAFiresAFanOfThreeFromOnePointWithoutAFlash) {
  ZidoGun gun(gun_record_, 11);
  gun.DoSkillA({1, 2}, {0, 0.4F});  // the raw stick, straight up
  auto arrows = Out(Key::BULLET_SKILL_A);
  ASSERT_EQ(arrows.size(), 3U);
  std::vector<float> seen;
  for (engine::Node* arrow : arrows) {
    EXPECT_EQ(arrow->WorldPosition(), (engine::Vec2{1, 2}));
    EXPECT_EQ(arrow->Layer(), 11);
    seen.push_back(Degrees(engine::WorldRight(*arrow)));
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_NEAR(seen[0], 80, 1e-2);
  EXPECT_NEAR(seen[1], 90, 1e-2);
  EXPECT_NEAR(seen[2], 100, 1e-2);
  EXPECT_TRUE(Out(Key::FLASH_NORMAL).empty());
  EXPECT_EQ(world_->EntityCount(), 3U);
  // Each flies its range (6 at 15 a second) and goes back to the pool.
  for (int i = 0; i < 40; ++i) Step(0.02);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_A).empty());
  EXPECT_EQ(world_->EntityCount(), 0U);
}

TEST_F(ZidoArrows, SkillBChargesWhereTheBowWasThenLooses) {
  ZidoGun gun(gun_record_, 11);
  gun.DoSkillB({3, 1}, {-2, 0});
  auto charge = Out(Key::FLASH_SKILL_B);
  ASSERT_EQ(charge.size(), 1U);
  EXPECT_EQ(charge[0]->WorldPosition(), (engine::Vec2{3, 1}));
  Step(0.25);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_B).empty());
  Step(0.3);
  EXPECT_TRUE(Out(Key::FLASH_SKILL_B).empty());
  auto arrow = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(arrow.size(), 1U);
  EXPECT_EQ(arrow[0]->WorldPosition(), (engine::Vec2{3, 1}));
  EXPECT_NEAR(Degrees(engine::WorldRight(*arrow[0])), 180, 1e-3);
  Step(0.1);
  EXPECT_NEAR(arrow[0]->WorldPosition().x, 0.5, 1e-3);  // 25 a second to the left
}

TEST_F(ZidoArrows, AChargeStillWaitingEndsWithTheScene) {
  {
    ZidoGun gun(gun_record_, 11);
    gun.DoSkillB({0, 0}, {1, 0});
    Step(0.1);
    pool_->GetNode().Destroy();  // the match scene goes
  }
  Step(0.2);
  Step(0.5);
  EXPECT_EQ(world_->EntityCount(), 0U);
  EXPECT_EQ(ZidoPools::Instance(), nullptr);
}

TEST_F(ZidoArrows, AnArrowPutAtTheBowMeetsNothingBetweenItsPoolAndTheBow) {
  pool_->GetNode().SetWorldPosition({0, 20});  // where the match keeps its pools
  engine::Node& lid = AddNode("lid");          // the map's ceiling lies between
  lid.SetTag("HardPlatform");
  lid.AddComponent<engine::RigidBody>().SetType(engine::RigidBody::Type::Static);
  lid.AddComponent<engine::BoxCollider>().SetSize({40, 1});
  lid.SetWorldPosition({0, 10});
  Step(0.02);
  PropertiesBullet record(10, 20, 0, 0);
  auto arrow = ZidoGun::Shoot(Key::BULLET_NORMAL, {0, 0}, {1, 0}, record, 11, BaseBullets::BULLET::NORMAL);
  ASSERT_NE(arrow, nullptr);
  for (int i = 0; i < 5; ++i) Step(0.02);
  EXPECT_FALSE(arrow->IsDestroyed());
  EXPECT_TRUE(Out(Key::IMPACT_NORMAL).empty());
  EXPECT_NEAR(arrow->SceneObject().WorldPosition().x, 1, 0.05);
}

TEST_F(ZidoArrows, AShotThePoolCannotServeIsSkipped) {
  ZidoGun gun(gun_record_, 11);
  pool_->GetNode().Destroy();
  Step();
  gun.NormalAttack({0, 0}, {1, 0});  // no pool at all
  gun.DoSkillB({0, 0}, {1, 0});
  // A new scene's pool, still filling when a peer's shots arrive.
  engine::Node& node = AddNode("ZidoPools");
  node.SetActive(false);
  auto& filling = node.AddComponent<ZidoPools>();
  filling._listObject = entries_;
  node.SetActive(true);
  EXPECT_EQ(ZidoPools::Instance(), &filling);
  gun.NormalAttack({0, 0}, {1, 0});
  gun.DoSkillA({0, 0}, {1, 0});
  gun.DoSkillB({0, 0}, {1, 0});
  Step(0.6);
  EXPECT_EQ(world_->EntityCount(), 0U);
}

struct ContactCase {
  const char* name;
  BaseBullets::BULLET type;
  const char* tag;
  float damage_taken;  // offline damage
  float frozen;        // seconds of the offline freeze, 0 for none
  Key impact;
};

class ZidoArrowContact : public ZidoArrows, public testing::WithParamInterface<ContactCase> {};

TEST_P(ZidoArrowContact, DamagesOfflineFreezesOnlyPlainEnemiesShowsItsImpactAndEnds) {
  const ContactCase& c = GetParam();
  Key key = c.type == BaseBullets::BULLET::NORMAL    ? Key::BULLET_NORMAL
            : c.type == BaseBullets::BULLET::SKILL_A ? Key::BULLET_SKILL_A
                                                     : Key::BULLET_SKILL_B;
  PropertiesBullet record(10, 20, 0, 0);
  record.Damage = 30;
  auto arrow = ZidoGun::Shoot(key, {0, 0}, {1, 0}, record, 11, c.type);
  ASSERT_NE(arrow, nullptr);
  engine::Node& object = arrow->SceneObject();
  EXPECT_EQ(Out(Key::FLASH_NORMAL).size(), c.type == BaseBullets::BULLET::NORMAL ? 1U : 0U);
  Step(0.1);
  float taken = 0, frozen = 0;
  Meet(object, c.tag, &taken, &frozen);
  EXPECT_EQ(taken, c.damage_taken);
  EXPECT_EQ(frozen, c.frozen);
  auto impacts = Out(c.impact);
  ASSERT_EQ(impacts.size(), 1U);
  EXPECT_NEAR(impacts[0]->WorldPosition().x, 1, 1e-3);  // where the arrow struck
  EXPECT_TRUE(arrow->IsDestroyed());
  Step();
  EXPECT_FALSE(object.ActiveSelf());
  // The recycled object reports to nobody until its next arrow binds it.
  Meet(object, "Enemy", &taken);
  EXPECT_EQ(taken, c.damage_taken);
  Step(0.4);
  EXPECT_TRUE(Out(c.impact).empty());  // the impact went back after its particles
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ZidoArrowContact,
    testing::Values(
        ContactCase{"normal_on_a_platform", BaseBullets::BULLET::NORMAL, "HardPlatform", 0, 0,
                    Key::IMPACT_NORMAL},
        ContactCase{"normal_on_an_enemy", BaseBullets::BULLET::NORMAL, "Enemy", 30, 0, Key::IMPACT_NORMAL},
        ContactCase{"fan_on_a_peer", BaseBullets::BULLET::SKILL_A, "OtherPlayer", 0, 0, Key::IMPACT_SKILL_A},
        ContactCase{"charged_on_an_enemy", BaseBullets::BULLET::SKILL_B, "Enemy", 30, 2, Key::IMPACT_SKILL_B},
        ContactCase{"charged_on_a_boss", BaseBullets::BULLET::SKILL_B, "EnemyBoss", 30, 0,
                    Key::IMPACT_SKILL_B}),
    [](const testing::TestParamInfo<ContactCase>& info) { return std::string(info.param.name); });

class CastSteps : public testing_support::MatchFixture {
 protected:
  engine::Node& host_ = AddNode("Host");
  engine::Component* component_ = &host_.AddComponent<CollisionEvents>();
  engine::Node& hero_ = AddNode("Hero");
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  std::vector<std::string> done_;
  bool locked_ = false;

  void Cast() {
    auto note = [this](const std::string& what) { return [this, what] { done_.push_back(what); }; };
    CastTimeline::Run(*component_,
                      {{.at = 0.5, .act = note("mark gone"), .hand_back = note("controls back")},
                       {.at = 0, .act = note("arrow")}},
                      {.life = life_, .object = &hero_, .locked = [this] { return locked_; }});
  }
};

TEST_F(CastSteps, StepsRunInTimeOrderAndAHandBackWaitsOutALock) {
  Cast();
  EXPECT_EQ(done_, (std::vector<std::string>{"arrow"}));
  Step(0.3);
  EXPECT_EQ(done_.size(), 1U);
  Step(0.3);
  EXPECT_EQ(done_, (std::vector<std::string>{"arrow", "mark gone", "controls back"}));
  done_.clear();
  Cast();
  locked_ = true;  // stunned meanwhile: the lock's end gives the controls back, not the cast
  Step(0.6);
  EXPECT_EQ(done_, (std::vector<std::string>{"arrow", "mark gone"}));
}

TEST_F(CastSteps, ACastEndsQuietlyOnceItsOwnerOrItsHostIsGone) {
  Cast();
  host_.Destroy();  // the match scene goes, and its pool with it
  Step();
  Step(0.6);
  engine::Node& next = AddNode("Host");
  component_ = &next.AddComponent<CollisionEvents>();
  Cast();
  life_.reset();
  Step(0.6);
  life_ = std::make_shared<int>(0);
  Cast();
  hero_.Destroy();
  Step();
  Step(0.6);
  EXPECT_EQ(done_, (std::vector<std::string>{"arrow", "arrow", "arrow"}));
}

}  // namespace
