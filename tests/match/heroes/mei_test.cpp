// Mei: the icicles of skill B (where they fall, how they shatter, and that
// each one ends once), her block of ice, and both replayed on a peer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/skeleton_view.h"
#include "match/heroes/hero_scene_fixture.h"
#include "match/heroes/mei/mei_controller.h"
#include "match/heroes/mei/mei_pools.h"
#include "match/heroes/mei/mei_replayer.h"

namespace {

using namespace Ravok::Controller;
using SKILL = EnumDefine::SKILL;
using ACTION = BaseCharacters::ACTION;

class Mei : public testing_support::HeroSceneFixture<MeiPools> {
 protected:
  Mei()
      : HeroSceneFixture({.hero = CHARACTER::MEI,
                          .clips = {"t2_dongbang", "t2_dongbang2"},
                          .keys = {0, 2, 6, 10},
                          .falling = {2}}) {}

  MeiController* Caster(float x, float y, bool offline = false) {
    auto* mei = Hero<MeiController>(1, true);
    mei->SetSnapshotSender([this](const CharactersRequest& snapshot) { sent_.push_back(snapshot); });
    auto record = HeroRecord(1, x, y);
    record.GunProperties.SkillBBullet.Damage = 40;
    record.IsOfflineMode = offline;
    mei->SetupCharacter(record, 1);
    return mei;
  }
  std::vector<engine::Vec2> Icicles() const {
    std::vector<engine::Vec2> at;
    for (engine::Node* icicle : Out(Key::BULLET_SKILL_B)) at.push_back(icicle->WorldPosition());
    return at;
  }
  std::vector<CharactersRequest> sent_;
};

TEST_F(Mei, SkillBMarksTheGroundPointAndDropsThreeIciclesFromTwelveHalfASecondApart) {
  for (float height : {-3.0F, 20.0F}) {  // below and above the drop height
    auto* mei = Caster(2, height);
    mei->OnStartPressSkill(SKILL::SKILL_B);
    ASSERT_NE(mei->MarkShown(), nullptr);
    mei->OnDragSkill(SKILL::SKILL_B, {0.5F, 0.9F});
    engine::Vec2 feet = mei->Transform().WorldPosition();
    EXPECT_NEAR(mei->MarkShown()->WorldPosition().x, feet.x + 5, 1e-4);  // range 10, half the stick's x
    EXPECT_NEAR(mei->MarkShown()->WorldPosition().y, feet.y, 1e-4);
    mei->OnActionSkill(SKILL::SKILL_B);
    EXPECT_EQ(mei->MarkShown(), nullptr);
    EXPECT_TRUE(Out(Key::MARK_SKILL_B).empty());
    Step(0.02);
    ASSERT_FALSE(sent_.empty());
    EXPECT_EQ(sent_.back().Action, static_cast<uint8_t>(ACTION::SKILL2));
    float middle = feet.x + 5;
    auto first = Icicles();
    ASSERT_EQ(first.size(), 1U);
    EXPECT_NEAR(first[0].x, middle - 1, 1e-3);
    EXPECT_NEAR(first[0].y, 12, 0.05);
    Seconds(0.52);
    auto second = Icicles();
    ASSERT_EQ(second.size(), 2U);
    EXPECT_NEAR(second[1].x, middle, 1e-3);
    EXPECT_NEAR(second[1].y, 12, 0.05);
    EXPECT_LT(second[0].y, 11);  // the first one falls meanwhile
    Seconds(0.52);
    auto third = Icicles();
    ASSERT_EQ(third.size(), 3U);
    EXPECT_NEAR(third[2].x, middle + 1, 1e-3);
    Seconds(3);  // nothing to meet: each one ends past the floor
    EXPECT_TRUE(Icicles().empty());
    EXPECT_EQ(world_->EntityCount(), 0U);  // their entities are gone too
    world_->RemoveEntity(*mei);
    Step();
    sent_.clear();
  }
}

TEST_F(Mei, AnIcicleStopsOnItsFirstContactShattersHurtsAtEachContactAndEndsOnce) {
  auto* mei = Caster(0, 0);
  mei->Guns()->DoSkillB({0, 0}, {0, 1});  // straight up: about Mei herself
  auto dropped = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(dropped.size(), 1U);
  engine::Node& icicle = *dropped[0];
  EXPECT_NEAR(icicle.WorldPosition().x, -1, 1e-4);
  Seconds(0.2);
  // Falling in from above the map, it passes the lid that keeps heroes in.
  engine::Node& lid = AddNode("lid");
  lid.SetTag("HardPlatform");
  engine::Contact through;
  through.other = &lid.AddComponent<engine::BoxCollider>();
  static_cast<engine::ContactHandler*>(icicle.GetComponent<CollisionListener>())->OnTriggerEnter(through);
  EXPECT_EQ(icicle.GetComponent<engine::RigidBody>()->GravityScale(), 1);  // still falling
  float taken = 0;
  Meet(icicle, "Enemy", &taken);
  EXPECT_EQ(taken, 40);
  auto& tracks = icicle.GetComponentInChildren<engine::SkeletonView>()->GetSkeleton();
  EXPECT_EQ(tracks.CurrentName(0), "skill_01");
  engine::Vec2 stopped = icicle.WorldPosition();
  Seconds(0.2);
  EXPECT_EQ(tracks.CurrentName(1), "skill_02");
  EXPECT_NEAR(icicle.WorldPosition().y, stopped.y, 1e-3);  // it does not fall on
  Meet(icicle, "Enemy", &taken);
  EXPECT_EQ(taken, 80);  // a new contact hurts again
  Seconds(0.2);          // 0.4 s after the first contact
  EXPECT_FALSE(icicle.ActiveSelf());
  EXPECT_EQ(world_->EntityCount(), Out(Key::BULLET_SKILL_B).size());  // its entity left the world too
  Meet(icicle, "Enemy", &taken);
  EXPECT_EQ(taken, 80);  // and the object reports to nobody
}

TEST_F(Mei, SkillAFreezesHerUnhurtForFourSecondsAndAPeerHoldsThePoseFive) {
  auto* mei = Caster(0, 0, true);
  float full = mei->CurrentHP();
  mei->OnStartPressSkill(SKILL::SKILL_A);
  EXPECT_EQ(mei->MarkShown(), nullptr);
  mei->OnActionSkill(SKILL::SKILL_A);
  Step(0.02);
  EXPECT_TRUE(mei->Frozen());
  EXPECT_TRUE(mei->Protected());
  EXPECT_EQ(mei->Anim()->Skeletion()->GetSkeleton().CurrentName(0), "t2_dongbang");
  mei->UpdateHealthOfflineMode(50);
  EXPECT_EQ(mei->CurrentHP(), full);
  Seconds(4.05);
  EXPECT_FALSE(mei->Frozen());
  EXPECT_FALSE(mei->Protected());
  mei->UpdateHealthOfflineMode(50);
  EXPECT_LT(mei->CurrentHP(), full);

  auto* peer = Hero<MeiReplayer>(2, false);
  ASSERT_NE(peer, nullptr);
  peer->SetupCharacter(HeroRecord(2, 4, 0), 1);
  peer->UpdateEntity(Snapshot(ACTION::SKILL1, {4, 0}, {1, 0}));
  EXPECT_TRUE(peer->Frozen());
  Seconds(4.5);
  EXPECT_TRUE(peer->Frozen());
  Seconds(0.6);
  EXPECT_FALSE(peer->Frozen());
  EXPECT_FALSE(peer->SkillAiming());
  EXPECT_EQ(peer->Anim()->Skeletion()->GetSkeleton().CurrentName(0), "idle");
}

TEST_F(Mei, APeerDropsTheIciclesWhereTheCasterAimedThem) {
  auto* peer = Hero<MeiReplayer>(2, false);
  peer->SetupCharacter(HeroRecord(2, 4, 0), 1);
  peer->UpdateEntity(Snapshot(ACTION::SKILL2, {4, 0}, {-0.3F, 0.5F}));
  auto first = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(first.size(), 1U);
  // From the replica's feet along the received stick, not its facing.
  EXPECT_NEAR(first[0]->WorldPosition().x, peer->Transform().WorldPosition().x - 3 - 1, 1e-3);
  EXPECT_EQ(first[0]->Layer(), 12);  // an opponent's
}

}  // namespace
