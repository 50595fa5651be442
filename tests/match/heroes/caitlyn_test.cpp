// Caitlyn: the rocket's wind-up and shot, the impact wherever a shot or a
// rocket ends, the ward set down a step ahead half a second after the call,
// which drops to the floor, heals offline and times out, and the replay of
// both on a peer's screen.
#include <gtest/gtest.h>

#include "engine/anim/skeleton_renderer.h"
#include "engine/scene/world_pose.h"
#include "match/heroes/caitlyn/caitlyn_controller.h"
#include "match/heroes/caitlyn/caitlyn_gun.h"
#include "match/heroes/caitlyn/caitlyn_replayer.h"
#include "match/heroes/line_hero_fixture.h"

namespace {

using namespace Ravok::Controller;
using SKILL = EnumDefine::SKILL;
using ACTION = BaseCharacters::ACTION;
using BULLET = BaseBullets::BULLET;

// Sets up the hero's clips and pool templates for the tests below. Rocket and ward come from one
// template under the key BULLET_SKILL_A, so a test tells them apart by the animation played, the
// ring's scale or the time. The children's order matters: feet is 0, look is 1 and ring is 2, and
// the tests reach the last two by number.
class CaitlynTest : public testing_support::LineHeroFixture<CaitlynPools> {
 protected:
  CaitlynTest()
      : LineHeroFixture({.hero = CHARACTER::CAITLYN,
                         .clips = {"skill02a", "skill02b", "skill02c", "skill03"},
                         .keys = {0, 1, 3, 6, 7, 9},
                         .shape = [this](Key key, engine::Node& made) {
                           // The other keys keep the fixture's plain template.
                           if (key != Key::BULLET_SKILL_A) return;
                           // Solid and trigger: the ward stands on the floor.
                           made.GetComponent<engine::RigidBody>()->SetType(engine::RigidBody::Type::Dynamic);
                           made.GetComponent<engine::BoxCollider>()->SetSize({0.3F, 0.3F});
                           engine::Node& feet = made.AddChild("feet");
                           // The feet are 0.2 high and centred 0.1 up, so their bottom is level
                           // with the object's origin. A ward standing on the floor therefore has
                           // y = 0, which the tests rely on.
                           feet.AddComponent<engine::BoxCollider>().SetSize({0.5F, 0.2F});
                           feet.SetLocalPosition({0, 0.1F});
                           folder_.Write("rigs/ward.xml",
                                         R"(<rig><bone name="root"/><slot name="s" bone="root"/>
            <animation name="Rocket" duration="0.3"><bone name="root"><rotate time="0" value="1"/></bone></animation>
            <animation name="healing_ward_full" duration="0.5"><bone name="root"><rotate time="0" value="2"/></bone></animation>
            <animation name="healing_ward_02" duration="0.5"><bone name="root"><rotate time="0" value="3"/></bone></animation>
          </rig>)");
                           made.AddChild("look").AddComponent<engine::SkeletonRenderer>().SetRig("rigs/ward");
                           made.AddChild("ring");
                         }}) {}
  // Sets a ward down without a hero or a wind-up, on layer 11. The result is null when the pool
  // has none to give.
  std::shared_ptr<CaitlynBullet> Ward(engine::Vec2 at, float range = 4) {
    auto ward = CaitlynGun::TakeBullet(Key::BULLET_SKILL_A);
    if (ward) ward->OnFireSkillB(at, PropertiesBullet(0, range, 0, 0), 11);
    return ward;
  }
  // Names the animation on a track of the look child, or gives an empty string when the skeleton
  // has no such track.
  static std::string Pose(engine::Node& object, int track) {
    const engine::Skeleton& pose = object.Child(1).GetComponent<engine::SkeletonView>()->GetSkeleton();
    return track < pose.TrackCount() ? std::string(pose.CurrentName(track)) : std::string();
  }
};

TEST_F(CaitlynTest, TheRocketWindsUpOnTheBaseTrackFliesNoseFirstAndBurstsAtTheEndOfItsRange) {
  auto* caitlyn = Play<CaitlynController>(1, true);
  ASSERT_NE(caitlyn, nullptr);
  std::vector<CharactersRequest> sent;
  caitlyn->SetSnapshotSender([&](const CharactersRequest& snapshot) { sent.push_back(snapshot); });
  caitlyn->OnStartPressSkill(SKILL::SKILL_A);
  ASSERT_NE(caitlyn->MarkShown(), nullptr);
  EXPECT_EQ(caitlyn->MarkShown()->GetComponent<BaseObject>()->ObjectName, Key::MARK_SKILL_A);
  // The mark is scaled from the rocket's range: 6 / 1.25 = 4.8.
  EXPECT_NEAR(caitlyn->MarkShown()->Scale().x, 6 / 1.25F, 1e-4);
  Step(0.02);
  EXPECT_NE(LastWith(sent, ACTION::PREPARE_SKILL1), nullptr);
  EXPECT_EQ(Playing(*caitlyn, 0), "skill02a");
  // By now the first wind-up clip has given way to the second on the same track.
  Seconds(0.4);
  EXPECT_EQ(Playing(*caitlyn, 0), "skill02b");

  // The stick's length is 0.5 here; the direction becomes (0.6, 0.8), so a half-pushed stick
  // shoots as fast and as far as a full one.
  caitlyn->OnDragSkill(SKILL::SKILL_A, {0.3F, 0.4F});
  caitlyn->OnActionSkill(SKILL::SKILL_A);
  Step(0.02);
  EXPECT_EQ(Playing(*caitlyn, 1), "skill02c");
  auto rockets = Out(Key::BULLET_SKILL_A);
  ASSERT_EQ(rockets.size(), 1U);
  EXPECT_EQ(Pose(*rockets[0], 0), "Rocket");
  EXPECT_EQ(rockets[0]->Child(2).Scale(), (engine::Vec2{0, 0}));  // no ring on a rocket
  EXPECT_NEAR(engine::WorldRight(*rockets[0]).y, 0.8, 1e-3);      // made unit
  // The rocket has already flown one step, 15 * 0.02 = 0.3, so 5.7 of its range of 6 is left along
  // the unit direction.
  engine::Vec2 end = rockets[0]->WorldPosition() + engine::Vec2{0.6F, 0.8F} * (6 - 15 * 0.02F);
  EXPECT_TRUE(caitlyn->IsAiming());
  Seconds(0.32);
  EXPECT_FALSE(caitlyn->IsAiming());  // the controls came back 0.3 s after the rocket
  // The remaining 5.7 takes 0.38 s at speed 15. With 0.52 s gone the rocket is back in the pool
  // and its burst is still showing.
  Seconds(0.2);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_A).empty());
  auto bursts = Out(Key::IMPACT_SKILL_A);
  ASSERT_EQ(bursts.size(), 1U);
  EXPECT_NEAR(bursts[0]->WorldPosition().x, end.x, 0.1);
  EXPECT_NEAR(bursts[0]->WorldPosition().y, end.y, 0.1);
}

TEST_F(CaitlynTest, TheWardIsSetDownAStepAheadHalfASecondAfterTheCallAndStandsSixSeconds) {
  auto* caitlyn = Play<CaitlynController>(1, true, 1, 2);
  caitlyn->SetSnapshotSender([](const CharactersRequest&) {});
  Seconds(0.3);  // on the floor
  caitlyn->OnStartPressSkill(SKILL::SKILL_B);
  EXPECT_EQ(caitlyn->MarkShown(), nullptr);
  EXPECT_EQ(caitlyn->MyAction, ACTION::PREPARE_SKILL2);
  // The stick points almost straight down, yet the ward lands one unit ahead of the hero, at x = 2
  // + 1 = 3.
  caitlyn->OnDragSkill(SKILL::SKILL_B, {0.05F, -1});  // the stick has no say
  caitlyn->OnActionSkill(SKILL::SKILL_B);
  Step(0.02);
  EXPECT_EQ(Playing(*caitlyn, 0), "skill03");
  // 0.42 s after the call nothing is out yet; the next wait makes it 0.62 s and passes the half
  // second.
  Seconds(0.4);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_A).empty());
  Seconds(0.2);
  auto wards = Out(Key::BULLET_SKILL_A);
  ASSERT_EQ(wards.size(), 1U);
  EXPECT_NEAR(wards[0]->WorldPosition().x, 3, 0.05);
  EXPECT_NEAR(wards[0]->Child(2).Scale().x, 10 / 1.25F, 1e-4);  // the ring shows its range
  EXPECT_EQ(Pose(*wards[0], 0), "healing_ward_full");
  EXPECT_FALSE(caitlyn->IsAiming());
  // The second healing clip plays on track 1, over the full-ward pose on track 0.
  Seconds(1.2);
  EXPECT_EQ(Pose(*wards[0], 1), "healing_ward_02");
  EXPECT_NEAR(wards[0]->WorldPosition().y, 0, 0.05);  // standing on the floor
  // The ward appeared about 0.12 s before the first look at it. With 1.2 s and 4.5 s more it is
  // some 5.8 s old and still stands; another 0.4 s takes it past six.
  Seconds(4.5);
  EXPECT_EQ(Out(Key::BULLET_SKILL_A).size(), 1U);
  Seconds(0.4);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_A).empty());
  EXPECT_TRUE(Out(Key::IMPACT_SKILL_A).empty());  // a ward ends without an effect
}

// The player is within the ward's range of 4 from the start, about 2.7 away, so the zero in the
// first part comes from the ward not being offline and not from distance.
TEST_F(CaitlynTest, AWardSetDownAtAnEdgeDropsToTheFloorAndHealsOnePlayerOfflineOnly) {
  auto ward = Ward({4, 3});
  ASSERT_NE(ward, nullptr);
  EXPECT_FALSE(ward->Offline());  // not the offline stage
  engine::Node& player = AddNode("Player");
  player.SetLayer(9);
  player.SetWorldPosition({5, 0.5F});
  player.AddComponent<engine::RigidBody>().SetType(engine::RigidBody::Type::Kinematic);
  player.AddComponent<engine::BoxCollider>().SetSize({0.8F, 1});
  float healed = 0;
  // Healing arrives through the hit relay as a negative amount, hence the subtraction.
  player.AddComponent<CollisionEvents>().SetEventCollision([&](float amount) { healed -= amount; },
                                                           [](uint8_t, float) {});
  Seconds(2.1);
  EXPECT_EQ(healed, 0);
  EXPECT_NEAR(ward->SceneObject().WorldPosition().y, 0, 0.05);  // dropped to the floor
  ward->SetOffline(true);
  // Two full seconds fit into 2.5 s, which gives 2 * 15 = 30; the third heal is not due yet.
  Seconds(2.5);
  EXPECT_EQ(healed, 30);  // 15 each second
  // What touches the ward is left alone.
  float enemy = 0;
  Meet(ward->SceneObject(), "Enemy", &enemy);
  EXPECT_EQ(enemy, 0);
  EXPECT_FALSE(ward->IsDestroyed());
}

TEST_F(CaitlynTest, AShotOrARocketEndsOnWhatItMeetsWithItsImpactThere) {
  PropertiesBullet record(10, 20, 0, 0);
  // Damage is a field of its own, set after construction; the enemy below must receive exactly
  // this 25.
  record.Damage = 25;
  CaitlynGun gun(PropertiesGun{.NormalBullet = record, .SkillABullet = record}, 11);
  // The direction is three units long but is made unit: after 0.1 s at speed 10 the rocket is at x
  // = 1, where the burst is expected, and not at 3.
  gun.DoSkillA({0, 2}, {3, 0});
  auto rocket = Out(Key::BULLET_SKILL_A);
  ASSERT_EQ(rocket.size(), 1U);
  Seconds(0.1);
  float enemy = 0;
  Meet(*rocket[0], "Enemy", &enemy);
  EXPECT_EQ(enemy, 25);
  // The impact is looked for one step after the hit.
  Step();
  auto bursts = Out(Key::IMPACT_SKILL_A);
  ASSERT_EQ(bursts.size(), 1U);
  EXPECT_NEAR(bursts[0]->WorldPosition().x, 1, 0.05);
  gun.NormalAttack({0, 2}, {1, 0});
  ASSERT_EQ(Out(Key::FLASH_NORMAL).size(), 1U);
  // A platform ends a shot just as an enemy does, and the normal shot leaves its own impact rather
  // than the rocket's.
  Meet(*Out(Key::BULLET_NORMAL)[0], "HardPlatform");
  Step();
  EXPECT_TRUE(Out(Key::BULLET_NORMAL).empty());
  EXPECT_EQ(Out(Key::IMPACT_NORMAL).size(), 1U);
}

// The replayer is driven by snapshots alone. Its skill clips play on track 1, where the local hero
// winds up on track 0, which leaves the base track to the replica's movement.
TEST_F(CaitlynTest, APeersCaitlynWindsUpOnTheOverlayAndSetsHerWardWhereTheReplicaStands) {
  auto* peer = Play<CaitlynReplayer>(2, false, 2, -3);
  ASSERT_NE(peer, nullptr);
  peer->UpdateEntity(Snapshot(ACTION::PREPARE_SKILL1, {-3, 0}, {1, 0}));
  EXPECT_EQ(Playing(*peer, 1), "skill02a");
  peer->UpdateEntity(Snapshot(ACTION::SKILL1, {-3, 0}, {0, 1}));
  EXPECT_EQ(Playing(*peer, 1), "skill02c");
  auto rockets = Out(Key::BULLET_SKILL_A);
  ASSERT_EQ(rockets.size(), 1U);
  // The rocket leaves from the replica's own gun tip as it is posed on this screen.
  EXPECT_EQ(rockets[0]->WorldPosition(), peer->Anim()->GunTipPoint());
  // The ward shares the rocket's key, so the rocket has to be gone before the empty check below
  // can mean anything.
  Seconds(1);  // the rocket flies its range
  peer->UpdateEntity(Snapshot(ACTION::SKILL2, {-3, 0}, {1, 0}));
  EXPECT_EQ(Playing(*peer, 1), "skill03");
  Seconds(0.4);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_A).empty());
  // 0.54 s after the snapshot the half-second delay has passed here too.
  Seconds(0.14);
  auto wards = Out(Key::BULLET_SKILL_A);
  ASSERT_EQ(wards.size(), 1U);
  // The step ahead follows the way the replica faces, so the expected side is read from it.
  float ahead = peer->Facing().x < 0 ? -1.0F : 1.0F;
  EXPECT_NEAR(wards[0]->WorldPosition().x, peer->SceneObject().WorldPosition().x + ahead, 0.05);
  // Layer 12 is the one for an opponent's bullets; a ward set by the local side is on 11.
  EXPECT_EQ(wards[0]->Layer(), 12);
}

}  // namespace
