// Ezreal: the wind-up poses his press strikes and sends, the bolt along the
// raw stick, what each bolt does on contact, and the replay of both on a
// peer's screen.
#include <gtest/gtest.h>

#include "engine/scene/world_pose.h"
#include "match/heroes/ezreal/ezreal_controller.h"
#include "match/heroes/ezreal/ezreal_gun.h"
#include "match/heroes/ezreal/ezreal_replayer.h"
#include "match/heroes/line_hero_fixture.h"

namespace {

using namespace Ravok::Controller;
using SKILL = EnumDefine::SKILL;
using ACTION = BaseCharacters::ACTION;
using BULLET = BaseBullets::BULLET;

// Checks Ezreal's two aimed skills from press to flight, then what his bolts do on contact, then
// the same casts on a replica. The poses are read on track 1: a press strikes the wind-up, which
// holds or loops until a release plays the loosing clip. Skill B keeps the length of the stick, so
// a half lean halves both speed and range. The contact cases skip the hero and shoot through
// EzrealGun, which leaves the bullet's kind and the tag it meets as what varies.
class EzrealTest : public testing_support::LineHeroFixture<EzrealPools> {
 protected:
  EzrealTest()
      : LineHeroFixture({.hero = CHARACTER::EZREAL,
                         .clips = {"skill_02a", "skill_02b", "skill_02c", "skill_03a", "skill_03c"},
                         .keys = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}}) {}
};

TEST_F(EzrealTest, APressStrikesTheWindUpAndSendsItTheReleaseLoosesAlongTheRawStick) {
  auto* ezreal = Play<EzrealController>(1, true);
  ASSERT_NE(ezreal, nullptr);
  std::vector<CharactersRequest> sent;
  ezreal->SetSnapshotSender([&](const CharactersRequest& snapshot) { sent.push_back(snapshot); });

  ezreal->OnStartPressSkill(SKILL::SKILL_B);
  engine::Node* mark = ezreal->MarkShown();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->GetComponent<BaseObject>()->ObjectName, Key::MARK_SKILL_B);
  // The arrow is scaled to the skill's range: 10 / 1.25 = 8 here, and 6 / 1.25 = 4.8 for skill A.
  EXPECT_NEAR(mark->Scale().x, 10 / 1.25F, 1e-4);
  EXPECT_EQ(Playing(*ezreal, 1), "skill_03a");
  EXPECT_EQ(ezreal->MyAction, ACTION::PREPARE_SKILL2);
  Step(0.02);
  EXPECT_NE(LastWith(sent, ACTION::PREPARE_SKILL2), nullptr);
  Seconds(0.5);
  EXPECT_EQ(Playing(*ezreal, 1), "skill_03a");  // held where it ended

  ezreal->OnDragSkill(SKILL::SKILL_B, {0.5F, 0});  // half a lean
  ezreal->OnActionSkill(SKILL::SKILL_B);
  EXPECT_EQ(ezreal->MarkShown(), nullptr);
  Step(0.02);
  const CharactersRequest* cast = LastWith(sent, ACTION::SKILL2);
  ASSERT_NE(cast, nullptr);
  EXPECT_FLOAT_EQ(cast->DirectSkill.X, 0.5F);
  EXPECT_EQ(Playing(*ezreal, 1), "skill_03c");
  EXPECT_EQ(Out(Key::FLASH_SKILL_B).size(), 1U);
  auto bolts = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(bolts.size(), 1U);
  // Measured from where the bolt is after the release step, since that step may already have moved
  // it.
  float from = bolts[0]->WorldPosition().x;
  Step(0.1);
  EXPECT_NEAR(bolts[0]->WorldPosition().x - from, 1.25, 0.05);  // 25 a second at half: 12.5
  for (int i = 0; i < 15; ++i) Step(0.02);                      // 0.4 s: 5 of its 5 units
  EXPECT_TRUE(Out(Key::BULLET_SKILL_B).empty());
  // Running out of range is no contact, so no impact shows.
  EXPECT_TRUE(Out(Key::IMPACT_SKILL_B).empty());
}

TEST_F(EzrealTest, ACancelledSkillAFiresNothingAndLeavesTheHeldPoseLooping) {
  auto* ezreal = Play<EzrealController>(1, true);
  ezreal->SetSnapshotSender([](const CharactersRequest&) {});
  ezreal->OnStartPressSkill(SKILL::SKILL_A);
  EXPECT_NEAR(ezreal->MarkShown()->Scale().x, 6 / 1.25F, 1e-4);  // the one arrow, at skill A's range
  EXPECT_EQ(Playing(*ezreal, 1), "skill_02a");
  Seconds(0.3);
  EXPECT_EQ(Playing(*ezreal, 1), "skill_02b");
  // Cancelling takes the mark away but strikes no new pose, so the loop must still be playing a
  // second later.
  ezreal->OnCancelSkill();
  EXPECT_EQ(ezreal->MarkShown(), nullptr);
  Seconds(1);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_A).empty());
  EXPECT_EQ(Playing(*ezreal, 1), "skill_02b");
  // Released instead, it goes along the stick made unit, with its flash.
  ezreal->OnStartPressSkill(SKILL::SKILL_A);
  ezreal->OnDragSkill(SKILL::SKILL_A, {0, 0.3F});
  ezreal->OnActionSkill(SKILL::SKILL_A);
  Step(0.02);
  auto bolts = Out(Key::BULLET_SKILL_A);
  // Exactly one bolt: the cancelled press before it has left none behind.
  ASSERT_EQ(bolts.size(), 1U);
  EXPECT_NEAR(engine::WorldRight(*bolts[0]).y, 1, 1e-4);
  EXPECT_EQ(Out(Key::FLASH_SKILL_A).size(), 1U);
  EXPECT_EQ(Playing(*ezreal, 1), "skill_02c");
}

// One row of the contact table: a bullet kind, the tag it meets, the damage the target must take
// and whether the bolt ends there. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct ContactCase {
  const char* name;
  BULLET type;
  const char* tag;
  float damage;
  bool ends;
};

class EzrealContact : public EzrealTest, public testing::WithParamInterface<ContactCase> {};

TEST_P(EzrealContact, DamagesOfflineAndEndsWithItsImpactOrFliesOn) {
  const ContactCase& c = GetParam();
  Key key = c.type == BULLET::NORMAL    ? Key::BULLET_NORMAL
            : c.type == BULLET::SKILL_A ? Key::BULLET_SKILL_A
                                        : Key::BULLET_SKILL_B;
  // Relies on the order of the enum: each of these impacts stands six places after its bullet.
  // Moving either would make the count below look at some other object.
  Key impact = static_cast<Key>(static_cast<int>(key) + 6);
  PropertiesBullet record(10, 20, 0, 0);
  record.Damage = 30;
  auto bolt = EzrealGun::Shoot(key, {0, 2}, {1, 0}, record, 11, c.type);
  ASSERT_NE(bolt, nullptr);
  // At 10 a second the bolt has gone 1 of its 20 units, so if it ends, the contact ended it and
  // not its range.
  Step(0.1);
  float taken = 0;
  Meet(bolt->SceneObject(), c.tag, &taken);
  EXPECT_EQ(taken, c.damage);
  EXPECT_EQ(bolt->IsDestroyed(), c.ends);
  EXPECT_EQ(Out(impact).size(), c.ends ? 1U : 0U);
}

// The damage is the record's 30 for the Enemy and EnemyBoss tags and 0 for the rest. Skill B flies
// through enemies, bosses, peers and platforms, and ends on the Player tag.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EzrealContact,
    testing::Values(ContactCase{"normal_on_a_platform", BULLET::NORMAL, "HardPlatform", 0, true},
                    ContactCase{"skill_a_on_an_enemy", BULLET::SKILL_A, "Enemy", 30, true},
                    ContactCase{"skill_b_through_an_enemy", BULLET::SKILL_B, "Enemy", 30, false},
                    ContactCase{"skill_b_through_a_boss", BULLET::SKILL_B, "EnemyBoss", 30, false},
                    ContactCase{"skill_b_through_a_peer", BULLET::SKILL_B, "OtherPlayer", 0, false},
                    ContactCase{"skill_b_through_a_platform", BULLET::SKILL_B, "HardPlatform", 0, false},
                    ContactCase{"skill_b_on_the_player", BULLET::SKILL_B, "Player", 0, true}),
    [](const testing::TestParamInfo<ContactCase>& info) { return std::string(info.param.name); });

TEST_F(EzrealTest, APeersPrepareStrikesThePoseAndItsShotLeavesTheReplicasWand) {
  auto* peer = Play<EzrealReplayer>(2, false, 2, 5);
  ASSERT_NE(peer, nullptr);
  peer->UpdateEntity(Snapshot(ACTION::PREPARE_SKILL1, {5, 0}, {1, 0}));
  EXPECT_EQ(Playing(*peer, 1), "skill_02a");
  Seconds(0.3);
  EXPECT_EQ(Playing(*peer, 1), "skill_02b");
  // A second prepare replaces the first one's loop without a shot or a cancel between them.
  peer->UpdateEntity(Snapshot(ACTION::PREPARE_SKILL2, {5, 0}, {1, 0}));
  EXPECT_EQ(Playing(*peer, 1), "skill_03a");
  peer->UpdateEntity(Snapshot(ACTION::SKILL2, {5, 0}, {-0.5F, 0}));
  EXPECT_EQ(Playing(*peer, 1), "skill_03c");
  auto bolts = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(bolts.size(), 1U);
  // Equal to the last digit because no step has run since UpdateEntity fired the bolt; one frame
  // of flight would part them.
  EXPECT_EQ(bolts[0]->WorldPosition(), peer->Anim()->GunTipPoint());
  EXPECT_EQ(bolts[0]->Layer(), 12);  // an opponent's
  engine::Vec2 from = bolts[0]->WorldPosition();
  Step(0.1);
  EXPECT_NEAR(bolts[0]->WorldPosition().x - from.x, -1.25, 0.05);  // the raw stick, on this screen too
}

}  // namespace
