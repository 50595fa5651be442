// Graves: aiming that keeps every control, the slug along the raw stick
// that binds and passes, the red bull let loose ahead of him that tosses its
// head at each body it runs through, and the plain replica's replay.
#include <gtest/gtest.h>

#include "engine/anim/skeleton_renderer.h"
#include "engine/scene/world_pose.h"
#include "match/character/other_player_ctrl.h"
#include "match/heroes/graves/graves_controller.h"
#include "match/heroes/graves/graves_gun.h"
#include "match/heroes/line_hero_fixture.h"

namespace {

using namespace Ravok::Controller;
using SKILL = EnumDefine::SKILL;
using ACTION = BaseCharacters::ACTION;
using BULLET = BaseBullets::BULLET;

// Checks Graves's slug, bull and shell, from his controls, from the gun alone and from a peer's
// replica. The slug follows the raw stick, while the bull takes only a side from the drag and runs
// level. The bull's look is a small rig written by the fixture, whose run plays on track 0 and
// whose head toss plays on track 1. Pose reads those tracks, so a test can tell a toss from the
// run beneath it.
class GravesTest : public testing_support::LineHeroFixture<GravesPools> {
 protected:
  GravesTest()
      : LineHeroFixture({.hero = CHARACTER::GRAVES,
                         .keys = {0, 1, 2, 3, 6, 9},
                         .shape = [this](Key key, engine::Node& made) {
                           // Other templates keep their plain shape. For the bull, the rig file is
                           // written before SetRig names it, and its toss lasts 0.2 s, which the
                           // waits below count on.
                           if (key != Key::BULLET_SKILL_B) return;
                           folder_.Write("rigs/bull.xml",
                                         R"(<rig><bone name="root"/><slot name="s" bone="root"/>
            <animation name="Grave_skill03c" duration="0.4"><bone name="root"><rotate time="0" value="1"/></bone></animation>
            <animation name="Grave_skill03d" duration="0.2"><bone name="root"><rotate time="0" value="9"/></bone></animation>
          </rig>)");
                           made.AddChild("look").AddComponent<engine::SkeletonRenderer>().SetRig("rigs/bull");
                         }}) {}
  // A track the skeleton does not have yet reads as an empty string, the same as one with nothing
  // playing, so callers can compare with "" before the first toss as well as after it.
  static std::string Pose(engine::Node& bull, int track) {
    const engine::Skeleton& pose = bull.GetComponentInChildren<engine::SkeletonView>()->GetSkeleton();
    return track < pose.TrackCount() ? std::string(pose.CurrentName(track)) : std::string();
  }
};

TEST_F(GravesTest, TheSlugIsAimedWithALineAndFliesTheRawStickDrawnLevel) {
  auto* graves = Play<GravesController>(1, true);
  ASSERT_NE(graves, nullptr);
  graves->SetSnapshotSender([](const CharactersRequest&) {});
  graves->OnStartPressSkill(SKILL::SKILL_A);
  engine::Node* line = graves->MarkShown();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetComponent<BaseObject>()->ObjectName, Key::MARK_SKILL_A);
  EXPECT_EQ(line->Scale(), (engine::Vec2{1, 1}));
  EXPECT_EQ(line->WorldPosition(), graves->AimPivot()->WorldPosition());
  EXPECT_EQ(graves->MyAction, ACTION::NONE);  // no prepare, no button off
  graves->OnDragSkill(SKILL::SKILL_A, {0.4F, 0.3F});
  // The stick has length 0.5, so its direction is (0.8, 0.6): the line shows where it points and
  // not how far it leans.
  EXPECT_NEAR(engine::WorldRight(*line).y, 0.6, 1e-4);
  graves->OnActionSkill(SKILL::SKILL_A);
  EXPECT_EQ(graves->MarkShown(), nullptr);
  Step(0.02);
  auto slugs = Out(Key::BULLET_SKILL_A);
  ASSERT_EQ(slugs.size(), 1U);
  // The picture stays level although the flight slopes, so the path has to be judged by the
  // distance moved. In 0.1 s that is 15 x 0.4 x 0.1 = 0.6 across and 15 x 0.3 x 0.1 = 0.45 up.
  EXPECT_EQ(engine::WorldRight(*slugs[0]), (engine::Vec2{1, 0}));
  engine::Vec2 from = slugs[0]->WorldPosition();
  Step(0.1);
  engine::Vec2 moved = slugs[0]->WorldPosition() - from;  // 15 a second at half a lean
  EXPECT_NEAR(moved.x, 0.6, 0.02);
  EXPECT_NEAR(moved.y, 0.45, 0.02);
}

TEST_F(GravesTest, TheBullChargesLevelFromAStepAheadWhateverTheDrag) {
  auto* graves = Play<GravesController>(1, true, 1, 3);
  graves->SetSnapshotSender([](const CharactersRequest&) {});
  graves->OnStartPressSkill(SKILL::SKILL_B);
  EXPECT_EQ(graves->MarkShown(), nullptr);
  engine::Vec2 up_before = engine::WorldUp(*graves->AimPivot());
  // A steep drag to the left: its sign turns him, while its height must show neither in the pivot
  // nor in the bull's path.
  graves->OnDragSkill(SKILL::SKILL_B, {-0.3F, 0.9F});
  EXPECT_LT(graves->Facing().x, 0);
  EXPECT_EQ(engine::WorldUp(*graves->AimPivot()), up_before);  // the bull's stick only turns him
  graves->OnActionSkill(SKILL::SKILL_B);
  engine::Vec2 feet = graves->SceneObject().WorldPosition();
  Step(0.02);
  auto bulls = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(bulls.size(), 1U);
  // He faces left, so both parts are subtracted: one unit for the step ahead and 25 x 0.02 = 0.5
  // for the frame.
  EXPECT_NEAR(bulls[0]->WorldPosition().x, feet.x - 1 - 0.5, 0.05);  // and one frame at 25 a second
  EXPECT_NEAR(bulls[0]->WorldPosition().y, feet.y, 0.05);
  EXPECT_NEAR(engine::WorldRight(*bulls[0]).x, -1, 1e-5);
  EXPECT_EQ(Pose(*bulls[0], 0), "Grave_skill03c");
}

TEST_F(GravesTest, TheSlugBindsAndHurtsWhatItPassesTheBullTossesAtEachBodyAndTheShellBursts) {
  PropertiesBullet record(10, 20, 0, 0);
  record.Damage = 30;
  auto slug = GravesGun::Shoot(Key::BULLET_SKILL_A, {0, 2}, {1, 0}, record, 11, BULLET::SKILL_A);
  float enemy = 0, enemy_stun = 0, boss = 0, boss_stun = 0;
  // Starts at -1 so that a status never reported cannot pass for a reported zero.
  int status = -1;
  Meet(slug->SceneObject(), "Enemy", &enemy, &enemy_stun, &status);
  Meet(slug->SceneObject(), "EnemyBoss", &boss, &boss_stun);
  EXPECT_EQ(enemy, 30);
  EXPECT_EQ(status, GravesBullet::kBind);
  EXPECT_EQ(enemy_stun, 2);
  EXPECT_EQ(boss, 30);
  EXPECT_EQ(boss_stun, 0);
  // Still flying after two hits. The boss took the same 30 but no stun, where the enemy got 2
  // seconds of it.
  EXPECT_FALSE(slug->IsDestroyed());

  PropertiesGun guns;
  // At 1 a second the bull covers well under one of its 20 units during the waits below, so it
  // cannot run out of range before the last count.
  guns.SkillBBullet = PropertiesBullet(1, 20, 0, 0);
  GravesGun gun(guns, 11);
  gun.DoSkillB({0, 2}, {1, 0});
  auto bulls = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(bulls.size(), 1U);
  Meet(*bulls[0], "HardPlatform");
  EXPECT_EQ(Pose(*bulls[0], 1), "");
  // The second tag also shows that a toss can start again once the first has cleared. The 0.3 s
  // wait outlasts the 0.2 s clip.
  for (const char* tag : {"Enemy", "OtherPlayer"}) {
    Meet(*bulls[0], tag);
    EXPECT_EQ(Pose(*bulls[0], 1), "Grave_skill03d") << tag;
    Seconds(0.3);
    EXPECT_EQ(Pose(*bulls[0], 1), "") << tag;  // once, then cleared
  }
  EXPECT_EQ(Out(Key::BULLET_SKILL_B).size(), 1U);

  auto shell = GravesGun::Shoot(Key::BULLET_NORMAL, {0, 2}, {1, 0}, record, 11, BULLET::NORMAL);
  // Unlike the slug and the bull, the shell ends on the first body and leaves its impact.
  Meet(shell->SceneObject(), "OtherPlayer");
  EXPECT_TRUE(shell->IsDestroyed());
  EXPECT_EQ(Out(Key::IMPACT_NORMAL).size(), 1U);
}

TEST_F(GravesTest, APeersGravesIsThePlainReplicaLettingTheBullGoFromItsGunAlongTheDrag) {
  auto* peer = Play<OtherPlayerCtrl>(2, false, 2, 5);
  ASSERT_NE(peer, nullptr);
  peer->UpdateEntity(Snapshot(ACTION::SKILL2, {5, 0}, {0, 1}));
  auto bulls = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(bulls.size(), 1U);
  engine::Vec2 tip = peer->Anim()->GunTipPoint();
  EXPECT_NEAR(bulls[0]->WorldPosition().x, tip.x, 1e-4);
  // The replica starts the bull one unit from the gun tip along the drag, here straight up, where
  // the local hero starts it level from his feet. No step has run, so no flight is added.
  EXPECT_NEAR(bulls[0]->WorldPosition().y, tip.y + 1, 1e-4);
  EXPECT_EQ(bulls[0]->Layer(), 12);
}

}  // namespace
