// The heroes' shared blocks on a stand-in pool: a bullet whose impact shows
// wherever it ends, one that ends on contact without an impact, a trail
// turned to the shot, a straight flight along a stick that is not unit, a
// blast that sounds once with its impact, and the line mark.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world_pose.h"
#include "match/heroes/common/hero_bullet.h"
#include "match/heroes/common/hero_gun.h"
#include "match/heroes/common/hero_pool.h"
#include "match/heroes/common/match_sound.h"
#include "match/heroes/common/skill_aim.h"
#include "match/match_fixture.h"
#include "match/world/collision_events.h"

namespace {

using namespace Ravok::Controller;
using Key = EnumDefine::ObjectName;
using BULLET = BaseBullets::BULLET;

class BlockPools : public HeroPool<BlockPools> {
 public:
  QC_COMPONENT(BlockPools)
};

// NORMAL shows its impact on removal and ends on any contact; SKILL_A ends
// on contact with no impact at all; SKILL_B pierces and turns its trail.
class BlockBullet : public HeroBullet {
 public:
  BlockBullet(engine::Node& object, BasePools& pool) : HeroBullet(object, pool, Rows()) {}
  static const BulletRows& Rows() {
    static const BulletRows rows = {{
        {.motion = BulletMotion::None},
        {.contact = {.end = ContactEnd::End}, .removal_impact = Key::IMPACT_NORMAL},
        {.contact = {.end = ContactEnd::End}},
        {.contact = {.impact = Key::IMPACT_SKILL_B, .end = ContactEnd::Pierce}, .trail_along_shot = true},
    }};
    return rows;
  }
};
using BlockGun = HeroGun<BlockBullet, BlockPools>;

// Blasts with a sound: NORMAL's impact has no template in the pool (as
// while a pool is still filling), SKILL_B's has one.
class BlastBullet : public HeroBullet {
 public:
  BlastBullet(engine::Node& object, BasePools& pool) : HeroBullet(object, pool, Rows()) {}
  static const BulletRows& Rows() {
    static constexpr auto kBoom = EnumDefine::LobbySound::JINX_BOMB_EXPLOSION;
    static const BulletRows rows = {{
        {.motion = BulletMotion::None},
        {.contact = {.impact = Key::IMPACT_SKILL_A, .sound = kBoom}},
        {.motion = BulletMotion::None},
        {.contact = {.impact = Key::IMPACT_SKILL_B, .sound = kBoom}},
    }};
    return rows;
  }
};
using BlastGun = HeroGun<BlastBullet, BlockPools>;

class HeroBlocks : public testing_support::MatchFixture {
 protected:
  HeroBlocks() {
    engine::ComponentRegistry::Global().Add<BlockPools>();
    engine::Node& templates = AddNode("Templates");
    std::vector<BasePools::ObjectInPool> entries;
    auto add = [&](const char* name, Key key) -> engine::Node& {
      engine::Node& node = templates.AddChild(name);
      node.AddComponent<BaseObject>().ObjectName = key;
      entries.push_back({"", 3, &node});
      return node;
    };
    for (auto [name, key] : {std::pair{"Shot", Key::BULLET_NORMAL},
                             {"Plain", Key::BULLET_SKILL_A},
                             {"Trail", Key::BULLET_SKILL_B}}) {
      engine::Node& bullet = add(name, key);
      bullet.AddComponent<engine::RigidBody>().SetType(engine::RigidBody::Type::Kinematic);
      bullet.AddComponent<engine::BoxCollider>().SetTrigger(true);
      bullet.AddComponent<CollisionListener>();
      if (key == Key::BULLET_SKILL_B)
        bullet.AddComponent<engine::ParticleSystem>().GetSettings().duration = 5;
    }
    for (auto [name, key] : {std::pair{"Hit", Key::IMPACT_NORMAL}, {"Pierce", Key::IMPACT_SKILL_B}})
      add(name, key).AddComponent<engine::ParticleSystem>().GetSettings().duration = 0.3f;
    add("Line", Key::MARK_SKILL_A).AddChild("line");
    templates.SetActive(false);
    engine::Node& node = AddNode("BlockPools");
    node.SetActive(false);
    pool_ = &node.AddComponent<BlockPools>();
    pool_->_listObject = entries;
    node.SetActive(true);
    while (!pool_->SpawnPoolDone()) Step();
  }
  std::vector<engine::Node*> Out(Key key) const {
    std::vector<engine::Node*> out;
    for (engine::Node* node : pool_->GetNode().Descendants())
      if (auto* object = node->GetComponent<BaseObject>();
          object && object->ObjectName == key && node->ActiveSelf())
        out.push_back(node);
    return out;
  }
  void Meet(engine::Node& bullet, const std::string& tag, float* taken = nullptr) {
    engine::Node& other = AddNode(tag);
    other.SetTag(tag);
    auto& collider = other.AddComponent<engine::BoxCollider>();
    other.AddComponent<CollisionEvents>().SetEventCollision(
        [taken](float amount) {
          if (taken) *taken += amount;
        },
        [](uint8_t, float) {});
    engine::Contact contact;
    contact.other = &collider;
    static_cast<engine::ContactHandler*>(bullet.GetComponent<CollisionListener>())->OnTriggerEnter(contact);
  }
  BlockPools* pool_ = nullptr;
};

TEST_F(HeroBlocks, AnImpactOnRemovalShowsWhereverTheBulletEnds) {
  PropertiesBullet record(10, 2, 0, 0);  // 10 a second, 2 units
  record.Damage = 7;
  // At the end of its range, with nothing met.
  auto far = BlockGun::Shoot(Key::BULLET_NORMAL, {0, 0}, {1, 0}, record, 11, BULLET::NORMAL);
  ASSERT_NE(far, nullptr);
  for (int i = 0; i < 15; ++i) Step(0.02);
  EXPECT_TRUE(far->IsDestroyed());
  auto impacts = Out(Key::IMPACT_NORMAL);
  ASSERT_EQ(impacts.size(), 1U);
  EXPECT_NEAR(impacts[0]->WorldPosition().x, 2, 1e-3);
  // At a hit: the enemy is hurt once, the impact shows there, once.
  auto near = BlockGun::Shoot(Key::BULLET_NORMAL, {0, 5}, {1, 0}, record, 11, BULLET::NORMAL);
  Step(0.05);
  float taken = 0;
  Meet(near->SceneObject(), "Enemy", &taken);
  EXPECT_EQ(taken, 7);
  EXPECT_TRUE(near->IsDestroyed());
  Step();
  impacts = Out(Key::IMPACT_NORMAL);
  ASSERT_EQ(impacts.size(), 2U);
  EXPECT_NEAR(impacts[1]->WorldPosition().y, 5, 1e-3);
  EXPECT_NEAR(impacts[1]->WorldPosition().x, 0.5, 1e-3);
  for (int i = 0; i < 20; ++i) Step(0.02);
  EXPECT_TRUE(Out(Key::IMPACT_NORMAL).empty());  // back after their particles
  EXPECT_EQ(world_->EntityCount(), 0U);
  // A scene that is gone takes no impact: the removal then shows none.
  auto last = BlockGun::Shoot(Key::BULLET_NORMAL, {0, 0}, {1, 0}, record, 11, BULLET::NORMAL);
  pool_->GetNode().Destroy();
  Step(0.3);
  EXPECT_EQ(world_->EntityCount(), 0U);
}

TEST_F(HeroBlocks, AnEndingContactWithoutAnImpactEndsTheBulletAPierceFliesOn) {
  PropertiesBullet record(10, 20, 0, 0);
  auto plain = BlockGun::Shoot(Key::BULLET_SKILL_A, {0, 0}, {1, 0}, record, 11, BULLET::SKILL_A);
  Meet(plain->SceneObject(), "HardPlatform");
  EXPECT_TRUE(plain->IsDestroyed());
  EXPECT_TRUE(Out(Key::IMPACT_NORMAL).empty());
  auto pierce = BlockGun::Shoot(Key::BULLET_SKILL_B, {0, 0}, {0, -1}, record, 11, BULLET::SKILL_B);
  Meet(pierce->SceneObject(), "Enemy");
  Meet(pierce->SceneObject(), "Enemy");
  EXPECT_FALSE(pierce->IsDestroyed());
  EXPECT_EQ(Out(Key::IMPACT_SKILL_B).size(), 2U);
  // Its own particles start turned to the shot (straight down).
  auto* trail = pierce->SceneObject().GetComponent<engine::ParticleSystem>();
  EXPECT_NEAR(trail->GetSettings().start_rotation, std::atan2(1.0f, 0.0f), 1e-5);
  EXPECT_TRUE(trail->IsPlaying());
}

TEST_F(HeroBlocks, AStickNotUnitShortensTheFlightAndSlowsItAlike) {
  PropertiesBullet record(10, 8, 0, 0);  // 10 a second, 8 units
  auto half = BlockGun::Shoot(Key::BULLET_SKILL_A, {0, 0}, {0.5F, 0}, record, 11, BULLET::SKILL_A);
  Step(0.1);
  EXPECT_NEAR(half->SceneObject().WorldPosition().x, 0.5, 1e-3);  // 5 a second
  EXPECT_NEAR(engine::WorldRight(half->SceneObject()).x, 1, 1e-5);
  for (int i = 0; i < 30; ++i) Step(0.02);  // 0.7 s: 3.5 of its 4 units
  EXPECT_FALSE(half->IsDestroyed());
  for (int i = 0; i < 10; ++i) Step(0.02);
  EXPECT_TRUE(half->IsDestroyed());
}

TEST_F(HeroBlocks, ABlastSoundsOnceWithItsImpactAndNeverWithoutOne) {
  int sounds = 0;
  SetMatchSoundListener([&sounds](EnumDefine::LobbySound) { ++sounds; });
  PropertiesBullet record(10, 20, 0, 0);
  // No impact to show: it flies on, silent, however often it meets something.
  auto unready = BlastGun::Shoot(Key::BULLET_NORMAL, {0, 0}, {1, 0}, record, 11, BULLET::NORMAL);
  Meet(unready->SceneObject(), "Enemy");
  Meet(unready->SceneObject(), "HardPlatform");
  EXPECT_FALSE(unready->IsDestroyed());
  EXPECT_EQ(sounds, 0);
  // With its impact: one impact, one sound, and it is over.
  auto ready = BlastGun::Shoot(Key::BULLET_SKILL_B, {0, 2}, {1, 0}, record, 11, BULLET::SKILL_B);
  Meet(ready->SceneObject(), "Enemy");
  EXPECT_TRUE(ready->IsDestroyed());
  EXPECT_EQ(Out(Key::IMPACT_SKILL_B).size(), 1U);
  EXPECT_EQ(sounds, 1);
  SetMatchSoundListener({});
}

struct StandIn : SkillAimHost {
  engine::Vec2 HeroFacing() const override { return {-1, 0}; }
  engine::Node* HeroAimPivot() const override { return pivot; }
  float SkillRange(EnumDefine::SKILL) const override { return 9; }
  BasePools* MarkPool() const override { return BlockPools::Instance(); }
  void LimitButtons(EnumDefine::SKILL) override { limited = true; }
  void HandBackControls() override { handed_back = true; }
  void ResetShotClock() override {}
  void SetAiming() override {}
  void FaceRight(bool) override {}
  void SetSkillDirection(engine::Vec2) override {}
  void SetAction(BaseCharacters::ACTION) override {}
  engine::Node* pivot = nullptr;
  bool limited = false, handed_back = false;
};

TEST_F(HeroBlocks, ALineMarkStandsAtThePivotAtItsOwnSizeAndTurnsAlongTheStick) {
  const std::array<SkillAimRow, 2> rows = {SkillAimRow{.mark = MarkKind::Line,
                                                       .limits_buttons = false,
                                                       .cancel_on_release = true,
                                                       .press_turns_pivot = true,
                                                       .drag_takes_mark = false},
                                           SkillAimRow{.mark = MarkKind::None}};
  StandIn host;
  host.pivot = &AddNode("Pivot");
  host.pivot->SetWorldPosition({1, 2});
  SkillAim aim(host, rows);
  // Dragged without a press: this row takes no mark.
  aim.Drag(EnumDefine::SKILL::SKILL_A, {0, 1});
  EXPECT_EQ(aim.Mark(), nullptr);
  aim.Press(EnumDefine::SKILL::SKILL_A);
  engine::Node* line = aim.Mark();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Scale(), (engine::Vec2{1, 1}));  // not sized to the range
  EXPECT_EQ(line->WorldPosition(), (engine::Vec2{1, 2}));
  EXPECT_NEAR(engine::WorldUp(*host.pivot).x, -1, 1e-5);  // the press turned the pivot to the facing
  EXPECT_FALSE(host.limited);
  host.pivot->SetWorldPosition({1, 3});
  aim.Drag(EnumDefine::SKILL::SKILL_A, {0.3F, -0.3F});
  EXPECT_EQ(line->WorldPosition(), (engine::Vec2{1, 3}));
  engine::Vec2 right = engine::WorldRight(*line);
  EXPECT_NEAR(right.x, std::sqrt(0.5F), 1e-4);
  EXPECT_NEAR(right.y, -std::sqrt(0.5F), 1e-4);
  aim.Release(EnumDefine::SKILL::SKILL_A);
  EXPECT_EQ(aim.Mark(), nullptr);
  EXPECT_TRUE(host.handed_back);
  EXPECT_TRUE(Out(Key::MARK_SKILL_A).empty());
  // The other row shows no mark at all.
  aim.Press(EnumDefine::SKILL::SKILL_B);
  EXPECT_EQ(aim.Mark(), nullptr);
}

}  // namespace
