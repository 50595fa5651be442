// Dva: the missiles of skill B (where they fall, what they hit, that each
// one ends), her flight, and both on a peer's replica with the flight's
// knock-back trigger.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/world_pose.h"
#include "match/heroes/dva/dva_controller.h"
#include "match/heroes/dva/dva_pools.h"
#include "match/heroes/dva/dva_replayer.h"
#include "match/heroes/hero_scene_fixture.h"

namespace {

using namespace Ravok::Controller;
using SKILL = EnumDefine::SKILL;
using ACTION = BaseCharacters::ACTION;

// Plays Dva's two skills through a local controller and through a peer's replica, and reads the
// results back from the scene. Caster builds the local hero and gathers the snapshots she sends in
// sent_; Out lists the pooled objects now showing under a key. A local cast is pressed, dragged
// and released, and a step has to run before its missiles and snapshot are looked for. A replica
// acts within UpdateEntity itself, so its results are read with no step between.
class Dva : public testing_support::HeroSceneFixture<DvaPools> {
 protected:
  Dva()
      : HeroSceneFixture({.hero = CHARACTER::DVA,
                          .clips = {"fly_02", "skill03"},
                          .keys = {0, 2, 3, 6, 8, 10},
                          .falling = {2}}) {}

  // The record is filled in before SetupCharacter reads it. Later tests count on its two numbers:
  // the speed of 4 sets how far one frame of flight carries her, and the damage of 70 is what a
  // missile's hit must cost.
  DvaController* Caster(float x, float y) {
    auto* dva = Hero<DvaController>(1, true);
    dva->SetSnapshotSender([this](const CharactersRequest& snapshot) { sent_.push_back(snapshot); });
    auto record = HeroRecord(1, x, y);
    record.MoveSpeed = 4;
    record.GunProperties.SkillBBullet.Damage = 70;
    dva->SetupCharacter(record, 1);
    return dva;
  }
  std::vector<CharactersRequest> sent_;
};

TEST_F(Dva, SkillBCallsThreeMissilesNoseDownOntoTheMarkedPointFromFixedHeights) {
  // The missiles must start at the same world heights whether she stands at -4 or at 18, so the
  // heights cannot be taken from her own.
  for (float height : {-4.0F, 18.0F}) {
    auto* dva = Caster(1, height);
    dva->OnStartPressSkill(SKILL::SKILL_B);
    ASSERT_NE(dva->MarkShown(), nullptr);
    // A stick of -0.4 puts the mark 4 units to her left: ten units for a full lean.
    dva->OnDragSkill(SKILL::SKILL_B, {-0.4F, 0.2F});
    EXPECT_LT(dva->Facing().x, 0);
    engine::Vec2 feet = dva->Transform().WorldPosition();
    EXPECT_NEAR(dva->MarkShown()->WorldPosition().x, feet.x - 4, 1e-4);
    dva->OnActionSkill(SKILL::SKILL_B);
    Step(0.02);
    ASSERT_FALSE(sent_.empty());
    EXPECT_EQ(sent_.back().Action, static_cast<uint8_t>(ACTION::SKILL2));
    auto missiles = Out(Key::BULLET_SKILL_B);
    ASSERT_EQ(missiles.size(), 3U);  // all at once
    // Here x counts from the marked point, while y is a height in the world. The middle missile
    // starts one unit below its neighbours.
    const float expected[][2] = {{-1, 13}, {0, 12}, {1, 13}};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(missiles[i]->WorldPosition().x, feet.x - 4 + expected[i][0], 1e-3);
      EXPECT_NEAR(missiles[i]->WorldPosition().y, expected[i][1], 0.05);
      engine::Vec2 nose = engine::WorldRight(*missiles[i]);
      EXPECT_NEAR(nose.y, -1, 1e-4);
    }
    EXPECT_EQ(dva->Anim()->Skeletion()->GetSkeleton().CurrentName(0), "skill03");
    EXPECT_TRUE(dva->SkillAiming());
    Seconds(1.15);
    EXPECT_FALSE(dva->SkillAiming());
    Seconds(3);  // nothing to meet: each one ends past the floor
    EXPECT_TRUE(Out(Key::BULLET_SKILL_B).empty());
    EXPECT_EQ(world_->EntityCount(), 0U);
    // The next round makes its hero under the same id, so this one leaves first. Clearing sent_
    // keeps her snapshots from passing for those of the second cast.
    world_->RemoveEntity(*dva);
    Step();
    sent_.clear();
  }
}

TEST_F(Dva, AMissileBlowsUpOnWhatItMeetsAndHurtsAnOfflineEnemy) {
  auto* dva = Caster(0, 0);
  // The gun is called directly, with no press or mark. From 0 along a full stick the point lies 10
  // units off, and the middle missile, index 1, has no side offset: its blast belongs at x = 10.
  dva->Guns()->DoSkillB({0, 0}, {1, 0});
  auto missiles = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(missiles.size(), 3U);
  Seconds(0.1);
  float taken = 0;
  Meet(*missiles[1], "Enemy", &taken);
  EXPECT_EQ(taken, 70);
  auto blasts = Out(Key::IMPACT_SKILL_B);
  ASSERT_EQ(blasts.size(), 1U);
  EXPECT_NEAR(blasts[0]->WorldPosition().x, 10, 1e-3);
  // The blast is there as soon as the contact is reported; the missile is looked at after one more
  // step. Its node can still be asked because it goes back to the pool, and the other two keep
  // falling.
  Step();
  EXPECT_FALSE(missiles[1]->ActiveSelf());
  EXPECT_EQ(Out(Key::BULLET_SKILL_B).size(), 2U);
}

TEST_F(Dva, TheFlightSteersFreelySinksWhenLetGoAndEndsAfterFiveSeconds) {
  auto* dva = Caster(0, 2);
  dva->OnStartPressSkill(SKILL::SKILL_A);
  EXPECT_EQ(dva->MarkShown(), nullptr);
  dva->OnActionSkill(SKILL::SKILL_A);
  Step(0.02);
  EXPECT_TRUE(dva->Flying());
  EXPECT_TRUE(Out(Key::BULLET_NORMAL).empty());  // the flight fires nothing
  engine::Vec2 before = dva->Transform().WorldPosition();
  Step(0.02);
  dva->OnDVAFly({0, 1});
  EXPECT_EQ(dva->Body()->GravityScale(), 0);
  // That is 0.4 units for the one call.
  EXPECT_NEAR(dva->Transform().WorldPosition().y - before.y, 4 * 0.02F * 5, 0.05);  // 5 x speed x frame
  dva->OnDVAFly({-1, 0});
  EXPECT_LT(dva->Facing().x, 0);
  dva->OnStopFly();
  EXPECT_EQ(dva->Body()->GravityScale(), 3);
  dva->OnDVAFly({1, 0});
  Seconds(5);
  EXPECT_FALSE(dva->Flying());
  // No OnStopFly follows the last push, so this weight is what the end of the flight itself gives
  // back.
  EXPECT_EQ(dva->Body()->GravityScale(), 3);
  EXPECT_FALSE(dva->SkillAiming());
}

TEST_F(Dva, AStunOrADeathHoldsAFlyingDvaWhereTheStickLeavesHer) {
  struct Hold {
    uint8_t status;
    int16_t hp;
  };
  // Each case changes one thing: the first has health left, the second has no status. Either alone
  // must hold her.
  for (Hold hold : {Hold{5, 100}, Hold{0, 0}}) {  // stunned by the server; dead
    auto* dva = Caster(0, 2);
    dva->OnActionSkill(SKILL::SKILL_A);
    Step(0.02);
    ASSERT_TRUE(dva->Flying());
    GameProtocol::GAM::PlayerUpdate status;
    status.CharacterID = 1;
    status.RemainHp = hold.hp;
    status.CharacterStatus = hold.status;
    status.TimeEffect = 2;
    status.Speed = 4;
    status.Jump = 15;
    dva->UpdateCharacters(status);
    Step(0.02);  // the flight keeps the fly stick on meanwhile
    // Read after the step, so that only the stick call lies between the two positions. The stick
    // is a full lean (0.6 and 0.8 make length 1) and would otherwise carry her about 0.4 units,
    // hence the exact comparison.
    engine::Vec2 before = dva->Transform().WorldPosition();
    dva->OnDVAFly({0.6F, 0.8F});
    EXPECT_EQ(dva->Transform().WorldPosition(), before);
    world_->RemoveEntity(*dva);
    Step();
  }
}

TEST_F(Dva, APeersFlightKnocksTheLocalPlayerBackUntilItEnds) {
  auto* peer = Hero<DvaReplayer>(2, false);
  ASSERT_NE(peer, nullptr);
  peer->SetupCharacter(HeroRecord(2, 3, 0), 1);  // an opponent
  ASSERT_NE(peer->FlightTrigger(), nullptr);
  EXPECT_FALSE(peer->FlightTrigger()->GetNode().ActiveSelf());
  peer->UpdateEntity(Snapshot(ACTION::SKILL1, {3, 0}, {1, 0}));
  EXPECT_TRUE(peer->Flying());
  engine::Node& holder = peer->FlightTrigger()->GetNode();
  EXPECT_TRUE(holder.ActiveSelf());
  EXPECT_EQ(holder.Layer(), 12);  // "Bullet Enemy", which meets the local player
  EXPECT_EQ(peer->FlightTrigger()->Size(), peer->Box()->Size());

  engine::Node& player = AddNode("Me");
  player.SetTag("Player");
  auto& box = player.AddComponent<engine::BoxCollider>();
  engine::Vec2 pushed;
  float force = 0;
  player.AddComponent<CollisionEvents>().SetEventListener(
      [&](engine::Vec2 direction, float amount) {
        pushed = direction;
        force = amount;
      },
      {});
  // The contact is handed straight to the listener on the peer's own object, so the test does not
  // depend on the physics finding an overlap. The push must then reach the player's
  // CollisionEvents along the peer's facing.
  engine::Contact contact;
  contact.other = &box;
  static_cast<engine::ContactHandler*>(peer->SceneObject().GetComponent<CollisionListener>())
      ->OnTriggerEnter(contact);
  EXPECT_EQ(force, 300);
  EXPECT_EQ(pushed, peer->Facing());
  Seconds(5.05);
  EXPECT_FALSE(peer->Flying());
  EXPECT_FALSE(holder.ActiveSelf());
}

TEST_F(Dva, APeerCallsTheMissilesAlongTheCastersAim) {
  auto* peer = Hero<DvaReplayer>(2, false);
  peer->SetupCharacter(HeroRecord(2, 3, 0), 1);
  peer->UpdateEntity(Snapshot(ACTION::SKILL2, {3, 0}, {0.5F, 0.5F}));
  auto missiles = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(missiles.size(), 3U);
  // Half a lean gives 5 units, counted here from the replica's gun tip and not from the feet.
  EXPECT_NEAR(missiles[1]->WorldPosition().x, peer->Anim()->GunTipPoint().x + 5, 1e-3);
  EXPECT_EQ(peer->Anim()->Skeletion()->GetSkeleton().CurrentName(0), "skill03");
  Seconds(1.15);
  EXPECT_EQ(peer->Anim()->Skeletion()->GetSkeleton().CurrentName(0), "idle");
}

}  // namespace
