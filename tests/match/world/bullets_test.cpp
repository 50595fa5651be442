// The bullet base: firing, flight to its end, offline hits, effects; and the
// bullet factory that skips a shot the pool cannot serve yet.
#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "match/match_fixture.h"
#include "match/world/base_bullets.h"
#include "match/world/base_guns.h"
#include "match/world/collision_events.h"
#include "match/world/general_pools.h"
#include "match/world/pooled_bullets.h"

namespace {

using namespace Ravok::Controller;
using Key = EnumDefine::ObjectName;

// A hero bullet as each hero writes one: it flies straight, and its object
// and effects go back to the pool it came from.
class TestBullet : public PooledBullets {
 public:
  using PooledBullets::PooledBullets;
  // The straight flight has to be called from the frame update; the tests move the bullet by
  // stepping the world.
  void OnUpdate() override { NormalBulletMotion(); }
  float Damage() const { return _damage; }
};

class BulletsTest : public testing_support::MatchFixture {
 protected:
  // The templates sit under an inactive parent, so they take no part in the scene themselves. The
  // pool's node is switched off before the component is added and on again only once the list is
  // filled, so the pool never wakes with an empty list.
  BulletsTest() {
    engine::Node& templates = AddNode("Templates");
    engine::Node& bullet = templates.AddChild("Arrow");
    bullet.AddComponent<BaseObject>().ObjectName = Key::BULLET_NORMAL;
    auto& body = bullet.AddComponent<engine::RigidBody>();
    body.SetType(engine::RigidBody::Type::Kinematic);
    bullet.AddComponent<engine::BoxCollider>().SetTrigger(true);
    bullet.AddComponent<CollisionListener>();
    engine::Node& flash = templates.AddChild("Flash");
    flash.AddComponent<BaseObject>().ObjectName = Key::FLASH_NORMAL;
    flash.AddChild("Sparks").AddComponent<engine::ParticleSystem>().GetSettings().duration = 0.3f;
    templates.SetActive(false);
    engine::Node& node = AddNode("Pool");
    node.SetActive(false);
    pool_ = &node.AddComponent<GeneralPools>();
    // Two arrows and one flash: the queue counts checked in the tests below depend on these
    // numbers.
    pool_->_listObject = {{"", 2, &bullet}, {"", 1, &flash}};
    node.SetActive(true);
  }
  GeneralPools* pool_ = nullptr;
};

TEST_F(BulletsTest, AShotThePoolCannotServeYetIsSkipped) {
  // The flash's template has not been copied in the first frame.
  EXPECT_EQ(world_->GetBullet<TestBullet>(pool_, Key::FLASH_NORMAL), nullptr);
  // A missing pool is answered like an empty one, with a null bullet, and neither refusal may
  // leave an entity behind in the world.
  EXPECT_EQ(world_->GetBullet<TestBullet>(nullptr, Key::BULLET_NORMAL), nullptr);
  EXPECT_EQ(world_->EntityCount(), 0U);
}

TEST_F(BulletsTest, FliesToItsEndPointEvenInOneLongFrameThenGoesBackToItsPool) {
  Step();
  Step();
  auto bullet = world_->GetBullet<TestBullet>(pool_, Key::BULLET_NORMAL);
  ASSERT_NE(bullet, nullptr);
  // Speed 20 and distance 6 from x = 1 put the end at x = 7; after 0.1 seconds the bullet is at 3.
  PropertiesBullet record(20, 6, 2, 0.5F);
  record.Damage = 40;
  bullet->OnNormalFire({1, 2}, {1, 0}, record, 11);
  engine::Node& object = bullet->SceneObject();
  EXPECT_EQ(object.Layer(), 11);
  EXPECT_EQ(bullet->Damage(), 40);
  Step(0.1);
  EXPECT_NEAR(object.WorldPosition().x, 3, 1e-3);
  // A full second at speed 20 would carry it to 23, so the 7 below shows that the flight stops on
  // its end.
  Step(1.0);  // far past its end point
  EXPECT_TRUE(bullet->IsDestroyed());
  // The node belongs to the pool and outlives the bullet entity, so it can still be read here:
  // switched off, back in the queue, and standing where the flight ended.
  EXPECT_NEAR(object.WorldPosition().x, 7, 1e-3);
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_EQ(pool_->Queued(Key::BULLET_NORMAL), 2U);
  EXPECT_EQ(world_->EntityCount(), 0U);
}

TEST_F(BulletsTest, OfflineItHurtsTaggedEnemiesWithAHitRelayAndFliesOn) {
  Step();
  auto bullet = world_->GetBullet<TestBullet>(pool_, Key::BULLET_NORMAL);
  ASSERT_NE(bullet, nullptr);
  PropertiesBullet record(10, 20, 0, 0);
  record.Damage = 25;
  bullet->OnNormalFire({0, 0}, {1, 0}, record, 0);
  float taken = 0;
  // Builds a tagged node and hands its contact straight to the bullet's listener, so the test
  // needs no overlap and no physics step. With relay false the node has no CollisionEvents to pass
  // the damage on to.
  auto meet = [&](const std::string& tag, bool relay) {
    engine::Node& other = AddNode(tag);
    other.SetTag(tag);
    auto& collider = other.AddComponent<engine::BoxCollider>();
    if (relay)
      other.AddComponent<CollisionEvents>().SetEventCollision([&](float amount) { taken += amount; }, {});
    engine::Contact contact;
    contact.other = &collider;
    static_cast<engine::ContactHandler*>(bullet->SceneObject().GetComponent<CollisionListener>())
        ->OnTriggerEnter(contact);
  };
  meet("Enemy", true);
  meet("EnemyBoss", true);
  meet("OtherPlayer", true);  // online: a peer takes nothing from the client
  meet("Enemy", false);
  // Only the two enemies with a relay count, 2 * 25. The enemy without one must be passed over
  // without a crash.
  EXPECT_EQ(taken, 50);
  // A hit does not end the flight, so one bullet can hurt several enemies on its way.
  EXPECT_FALSE(bullet->IsDestroyed());
}

TEST_F(BulletsTest, AFlashPlaysItsChildsParticlesAndComesBackAfterThem) {
  Step();
  Step();
  auto bullet = world_->GetBullet<TestBullet>(pool_, Key::BULLET_NORMAL);
  // The pool holds a single flash, so the count of 1 at the end means that this very object came
  // back.
  engine::Node* flash = pool_->GetObject(Key::FLASH_NORMAL);
  ASSERT_TRUE(bullet && flash);
  bullet->SpawnFlashEffect(*flash, {4, 5}, {0, 1});
  EXPECT_EQ(flash->WorldPosition(), (engine::Vec2{4, 5}));
  EXPECT_TRUE(flash->Child(0).GetComponent<engine::ParticleSystem>()->IsPlaying());
  // The child's particles last 0.3 seconds: the flash must still be on at 0.2 and gone by 0.4.
  Step(0.2);
  EXPECT_TRUE(flash->ActiveSelf());
  Step(0.2);
  EXPECT_FALSE(flash->ActiveSelf());
  EXPECT_EQ(pool_->Queued(Key::FLASH_NORMAL), 1U);
}

TEST_F(BulletsTest, AGunCopiesItsRecordsAndSkillRanges) {
  PropertiesGun record;
  record.SkillABullet.Distance = 4;
  record.SkillBBullet.Distance = 9;
  record.NormalBullet.TimeRate = 0.4F;
  // The skill ranges are taken from the Distance of each skill's bullet record, so they have no
  // setting of their own.
  BaseGuns gun(record);
  EXPECT_EQ(gun.DistanceSkillA(), 4);
  EXPECT_EQ(gun.DistanceSkillB(), 9);
  EXPECT_EQ(gun.NormalBullet.TimeRate, 0.4F);
}

}  // namespace
