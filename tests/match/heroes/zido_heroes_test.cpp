// Zido as the local player and as a peer's replica: the skill sticks' marks
// and casts, the snapshot that carries them, and the replay of the same
// arrows from the replica's own bow.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/world_pose.h"
#include "match/heroes/hero_scene_fixture.h"
#include "match/heroes/zido/zido_controller.h"
#include "match/heroes/zido/zido_pools.h"
#include "match/heroes/zido/zido_replayer.h"

namespace {

using namespace Ravok::Controller;
using Key = EnumDefine::ObjectName;
using SKILL = EnumDefine::SKILL;
using ACTION = BaseCharacters::ACTION;

// Follows Zido's skills from the stick to the arrows, first on the local hero and then on a peer's
// replica. Locally a press takes a mark, a drag sets the heading and a release only sets the
// action; the next physics step sends the snapshot and then casts. The replica needs no stick: a
// snapshot with an action in it makes it cast within UpdateEntity. Both heroes draw from the
// fixture's one pool, so the second test must show that the cancelled skill left no arrows before
// it counts the peer's.
class ZidoHeroes : public testing_support::HeroSceneFixture<ZidoPools> {
 protected:
  ZidoHeroes() : HeroSceneFixture({.hero = EnumDefine::CHARACTER::ZIDO}) {
    for (Key key : {Key::BULLET_NORMAL, Key::BULLET_SKILL_A, Key::BULLET_SKILL_B}) Bullet(key);
    for (Key key : {Key::FLASH_NORMAL, Key::FLASH_SKILL_B, Key::IMPACT_NORMAL, Key::IMPACT_SKILL_A,
                    Key::IMPACT_SKILL_B})
      Effect(key);
    // A mark needs a child for the aim to turn. Every template has to be there before FillPool
    // copies them.
    for (Key key : {Key::MARK_SKILL_A, Key::MARK_SKILL_B}) Template(key).AddChild("arrow");
    FillPool();
  }
};

TEST_F(ZidoHeroes, TheLocalZidoAimsSkillBSendsItAndLoosesTheChargedArrowHalfASecondLater) {
  auto* zido = Hero<ZidoController>(1, true);
  ASSERT_NE(zido, nullptr);
  std::vector<CharactersRequest> sent;
  zido->SetSnapshotSender([&](const CharactersRequest& snapshot) { sent.push_back(snapshot); });
  zido->SetupCharacter(Record(1, 0, 0), 1);
  ASSERT_NE(zido->Guns(), nullptr);

  zido->OnStartPressSkill(SKILL::SKILL_B);
  engine::Node* mark = zido->MarkShown();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->GetComponent<BaseObject>()->ObjectName, Key::MARK_SKILL_B);
  EXPECT_NEAR(mark->Scale().x, 10 / 1.25F, 1e-4);
  zido->OnDragSkill(SKILL::SKILL_B, {-0.6F, 0.3F});
  EXPECT_LT(zido->Facing().x, 0);  // turned to the stick
  EXPECT_TRUE(zido->IsAiming());
  zido->OnActionSkill(SKILL::SKILL_B);
  EXPECT_EQ(zido->MarkShown(), nullptr);
  EXPECT_TRUE(Out(Key::MARK_SKILL_B).empty());
  EXPECT_EQ(zido->MyAction, ACTION::SKILL2);

  Step(0.02);  // the physics step sends, then casts
  ASSERT_FALSE(sent.empty());
  // A reference into the vector: a later step may send again and move its contents, so it is read
  // before the next Step.
  const CharactersRequest& cast = sent.back();
  EXPECT_EQ(cast.Action, static_cast<uint8_t>(ACTION::SKILL2));
  EXPECT_FLOAT_EQ(cast.DirectSkill.X, -0.6F);
  EXPECT_FLOAT_EQ(cast.DirectSkill.Y, 0.3F);
  // The action is cleared once cast, or the following step would cast the skill again.
  EXPECT_EQ(zido->MyAction, ACTION::NONE);
  auto charge = Out(Key::FLASH_SKILL_B);
  ASSERT_EQ(charge.size(), 1U);
  // Copied now, because the flash goes back to the pool before the arrow is compared with it.
  engine::Vec2 bow = charge[0]->WorldPosition();
  EXPECT_TRUE(Out(Key::BULLET_SKILL_B).empty());
  // 26 steps of 0.02 are 0.52 seconds, just past the half-second charge, so the arrow is out but
  // has not yet left the bow.
  for (int i = 0; i < 26; ++i) Step(0.02);
  auto arrow = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(arrow.size(), 1U);
  EXPECT_TRUE(Out(Key::FLASH_SKILL_B).empty());
  engine::Vec2 heading = engine::WorldRight(*arrow[0]);
  // The slope 0.3 / -0.6 = -0.5 is the same for the opposite heading; the last check, that the
  // arrow moves left, settles which way it points.
  EXPECT_NEAR(heading.y / heading.x, -0.5F, 1e-3);  // along the stick, made unit
  EXPECT_EQ(arrow[0]->WorldPosition(), bow);        // from where the bow was when the skill went
  Step(0.02);
  EXPECT_LT(arrow[0]->WorldPosition().x, bow.x);
}

TEST_F(ZidoHeroes, ACancelledSkillCastsNothingAndAPeersSkillAIsReplayedFromItsOwnBow) {
  auto* zido = Hero<ZidoController>(1, true);
  zido->SetSnapshotSender([](const CharactersRequest&) {});
  zido->SetupCharacter(Record(1), 1);
  zido->OnStartPressSkill(SKILL::SKILL_A);
  EXPECT_NE(zido->MarkShown(), nullptr);
  zido->OnCancelSkill();
  EXPECT_EQ(zido->MarkShown(), nullptr);
  // The step in which a released skill would have been cast, so an empty result means the cancel
  // held.
  Step(0.02);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_A).empty());

  auto* peer = Hero<ZidoReplayer>(2);
  ASSERT_NE(peer, nullptr);
  peer->SetupCharacter(Record(2, 5, 0), 1);
  CharactersRequest snapshot;
  snapshot.State = 1;
  snapshot.Action = static_cast<uint8_t>(ACTION::SKILL1);
  snapshot.Position = {5, 0, 0};
  snapshot.DirectSkill = {0, 1, 0};  // straight up
  peer->UpdateEntity(snapshot);
  // No Step comes between the update and this check, so the replica must have fired at once.
  auto arrows = Out(Key::BULLET_SKILL_A);
  ASSERT_EQ(arrows.size(), 3U);
  engine::Vec2 bow = peer->Anim()->GunTipPoint();
  for (engine::Node* arrow : arrows) {
    EXPECT_EQ(arrow->WorldPosition(), bow);
    EXPECT_EQ(arrow->Layer(), 12);  // an opponent's
  }
  // Track 1 is the overlay, so the replica must show a pose for the cast as well as its arrows.
  auto* overlay = peer->Anim()->Skeletion()->GetSkeleton().Current(1);
  ASSERT_NE(overlay, nullptr);
}

}  // namespace
