// Genji on the shared blocks: his spinning star, the stance, and the
// shadow clone as a companion: it follows him, throws one star for each of
// his and tells peers so, whose replica hands that to its newest shadow.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/skeleton_renderer.h"
#include "engine/scene/world_pose.h"
#include "match/heroes/genji/genji_controller.h"
#include "match/heroes/genji/genji_gun.h"
#include "match/heroes/genji/genji_replayer.h"
#include "match/heroes/genji/genji_shadow.h"
#include "match/heroes/hero_scene_fixture.h"

namespace {

using namespace Ravok::Controller;
using ACTION = BaseCharacters::ACTION;
using STATE = BaseCharacters::STATE;
using SKILL = EnumDefine::SKILL;

class Genji : public testing_support::HeroSceneFixture {
 protected:
  Genji() : HeroSceneFixture(CHARACTER::GENJI, {"t2_hit_ulti"}) {
    Bullet(Key::BULLET_NORMAL, 8);
    engine::Node& shadow = Template(Key::BULLET_SKILL_B, 3);
    engine::Node& skeleton = shadow.AddChild("Skeleton");
    skeleton.AddComponent<engine::SkeletonRenderer>().SetRig("rigs/little");
    skeleton.AddChild("Pivot").AddChild("Target").SetLocalPosition({0, 2});
    Effect(Key::IMPACT_NORMAL);
    FillPool<GenjiPools>();
  }
  GenjiController* Local(bool offline = false) {
    auto* genji = Made<GenjiController>(1, true);
    genji->SetSnapshotSender([this](const CharactersRequest& snapshot) { sent_.push_back(snapshot); });
    auto record = HeroRecord(1);
    record.IsOfflineMode = offline;
    genji->SetupCharacter(record, 1);
    if (genji->Body()) genji->Body()->SetGravityScale(0);  // he stands where he is put
    genji->OnRotateGun({1, 0});                            // aiming ahead
    genji->MyAction = ACTION::NONE;
    return genji;
  }
  int Sent(STATE state, ACTION action) const {
    int count = 0;
    for (const CharactersRequest& snapshot : sent_)
      count +=
          snapshot.State == static_cast<uint8_t>(state) && snapshot.Action == static_cast<uint8_t>(action);
    return count;
  }
  void Cast(GenjiController& genji, SKILL skill) {
    genji.OnStartPressSkill(skill);
    Step(0.02);
    genji.OnActionSkill(skill);
    Step(0.02);
  }
  std::vector<CharactersRequest> sent_;
};

TEST_F(Genji, TheStarLeavesUprightSpinsOnItsPathAndStrikesAnEnemy) {
  GenjiGun gun(HeroRecord(1).GunProperties, 11);
  gun.NormalAttack({0, 1}, {1, 0});
  auto stars = Out(Key::BULLET_NORMAL);
  ASSERT_EQ(stars.size(), 1U);
  EXPECT_FLOAT_EQ(stars[0]->Rotation(), 0);
  Step(0.02);
  EXPECT_FLOAT_EQ(stars[0]->Rotation(), GenjiBullet::kSpinDegrees);
  EXPECT_NEAR(stars[0]->WorldPosition().y, 1, 1e-5);  // the spin leaves the path straight
  EXPECT_GT(stars[0]->WorldPosition().x, 0);

  Dummy& enemy = AddDummy("Enemy");
  Meet(*stars[0], enemy);
  EXPECT_FLOAT_EQ(enemy.taken, 20);
  EXPECT_EQ(Out(Key::IMPACT_NORMAL).size(), 1U);
  EXPECT_TRUE(Out(Key::BULLET_NORMAL).empty());
  EXPECT_EQ(world_->EntityCount(), 0U);
}

TEST_F(Genji, TheStanceSendsItsPrepareThenProtectsForTwoSeconds) {
  GenjiController* genji = Local(true);
  genji->OnStartPressSkill(SKILL::SKILL_A);
  EXPECT_EQ(genji->MyAction, ACTION::PREPARE_SKILL1);
  EXPECT_EQ(genji->Shadow(), nullptr);
  Step(0.02);
  genji->OnActionSkill(SKILL::SKILL_A);
  Step(0.02);
  EXPECT_TRUE(genji->Protected());
  float before = genji->CurrentHP();
  genji->UpdateHealthOfflineMode(50);
  EXPECT_FLOAT_EQ(genji->CurrentHP(), before);
  for (int i = 0; i < 105; ++i) Step(0.02);
  EXPECT_FALSE(genji->Protected());
  genji->UpdateHealthOfflineMode(50);
  EXPECT_LT(genji->CurrentHP(), before);
}

TEST_F(Genji, APressSendsItsPrepareAndLeavesTheSkillsDirectionAlone) {
  GenjiController* genji = Local();
  genji->UpdateRotation({-1, 0});  // facing left: a press that took the facing would send it
  for (SKILL skill : {SKILL::SKILL_A, SKILL::SKILL_B}) {
    sent_.clear();
    genji->OnStartPressSkill(skill);
    Step(0.05);
    ACTION prepare = skill == SKILL::SKILL_A ? ACTION::PREPARE_SKILL1 : ACTION::PREPARE_SKILL2;
    auto sent = std::find_if(sent_.begin(), sent_.end(), [prepare](const CharactersRequest& snapshot) {
      return snapshot.Action == static_cast<uint8_t>(prepare);
    });
    ASSERT_NE(sent, sent_.end());
    EXPECT_EQ(sent->DirectSkill.X, 0);
    genji->OnCancelSkill();
    Step(0.3);
  }
}

TEST_F(Genji, EachShadowThrowsOnceAShotAndLeavesAfterItsOwnTenSeconds) {
  GenjiController* genji = Local();
  Cast(*genji, SKILL::SKILL_B);
  GenjiShadow* first = genji->Shadow();
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->SceneObject().WorldPosition().x, -1, 1e-5);  // one unit behind him
  for (int i = 0; i < 50; ++i) Step(0.1);                         // 5 s
  Cast(*genji, SKILL::SKILL_B);                                   // a second shadow while the first lives
  GenjiShadow* second = genji->Shadow();
  ASSERT_NE(second, first);

  // One shot, pending over several frames: one star each, one snapshot each.
  sent_.clear();
  genji->MyAction = ACTION::SHOOT;
  for (int i = 0; i < 3; ++i) Step(1.0 / 60);
  EXPECT_EQ(Out(Key::BULLET_NORMAL).size(), 3U);
  EXPECT_EQ(Sent(STATE::SHADOW, ACTION::SHOOT), 2);
  for (const CharactersRequest& snapshot : sent_) {
    if (snapshot.State != static_cast<uint8_t>(STATE::SHADOW)) continue;
    EXPECT_FLOAT_EQ(snapshot.Velocity.X, 0);
    EXPECT_EQ(snapshot.DirectSkill.X, 0);
  }

  // A shadow that has left is freed with its entity: only the world and
  // Genji are asked about it from here on.
  for (int i = 0; i < 52; ++i) Step(0.1);  // the first's 10 s are over
  EXPECT_EQ(world_->EntityCount(), 1U) << "the first has left, the second stays";
  EXPECT_EQ(genji->Shadow(), second);
  EXPECT_FALSE(second->Gone());
  for (int i = 0; i < 52; ++i) Step(0.1);
  EXPECT_EQ(genji->Shadow(), nullptr);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_B).empty());
  EXPECT_EQ(world_->EntityCount(), 0U);
}

TEST_F(Genji, TheShadowAimsAtTheNearestEnemyAndFollowsHalfASecondBehind) {
  GenjiController* genji = Local();
  Cast(*genji, SKILL::SKILL_B);
  GenjiShadow* shadow = genji->Shadow();
  ASSERT_NE(shadow, nullptr);

  // No enemy near: along his aim (facing right).
  sent_.clear();
  genji->MyAction = ACTION::SHOOT;
  Step(0.02);
  ASSERT_EQ(Sent(STATE::SHADOW, ACTION::SHOOT), 1);
  EXPECT_NEAR(sent_.back().Direction.Y, 0, 1e-4);
  EXPECT_GT(sent_.back().Direction.X, 0);
  EXPECT_NEAR(sent_.back().FirePoint.X, shadow->PointFire().x, 0.1);  // its hand, before the throw's pose

  // An enemy 4 up, within 10: at it, from the shadow's pivot, as measured.
  AddDummy("Enemy", {0, 4}, BaseCharacters::kEnemyLayer);
  for (int i = 0; i < 20; ++i) Step(0.02);
  sent_.clear();
  genji->MyAction = ACTION::SHOOT;
  Step(0.02);
  ASSERT_EQ(Sent(STATE::SHADOW, ACTION::SHOOT), 1);
  engine::Vec2 from = shadow->GetPositionDirection();
  EXPECT_NEAR(sent_.back().Direction.X, 0 - from.x, 1e-3);
  EXPECT_NEAR(sent_.back().Direction.Y, 4 - from.y, 1e-3);

  // He steps 5 to the right: 0.5 s later the shadow is one unit behind
  // where he was.
  genji->Transform().SetWorldPosition({5, genji->Transform().WorldPosition().y});
  for (int i = 0; i < 40; ++i) Step(0.02);
  EXPECT_NEAR(shadow->SceneObject().WorldPosition().x, 4, 1e-3);
}

TEST_F(Genji, APeersShadowThrowsOnlyOnTheCastersWordAndTheReplicaStaysPut) {
  auto* peer = Made<GenjiReplayer>(2, false);
  ASSERT_NE(peer, nullptr);
  peer->SetupCharacter(HeroRecord(2, 3, 0), 1);
  CharactersRequest cast;
  cast.State = static_cast<uint8_t>(STATE::IDLE);
  cast.Action = static_cast<uint8_t>(ACTION::SKILL2);
  cast.Position = {3, 0, 0};
  peer->UpdateEntity(cast);
  GenjiShadow* first = peer->Shadow();
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 10; ++i) Step(0.1);
  peer->UpdateEntity(cast);
  GenjiShadow* second = peer->Shadow();
  ASSERT_NE(second, first);
  for (int i = 0; i < 10; ++i) Step(0.1);
  EXPECT_TRUE(Out(Key::BULLET_NORMAL).empty());  // the replica's own routine never throws

  size_t queued = peer->QueuedPositions();
  auto shot = Companion::ShotSnapshot(STATE::SHADOW, ACTION::SHOOT, {40, 40}, {0, 3}, {40, 41});
  peer->UpdateEntity(shot);
  auto stars = Out(Key::BULLET_NORMAL);
  ASSERT_EQ(stars.size(), 1U);  // from the newest shadow's hand, straight up, unit
  EXPECT_NEAR(stars[0]->WorldPosition().x, second->PointFire().x, 1e-4);
  EXPECT_NEAR(engine::WorldRight(*stars[0]).y, 0, 1e-4);  // upright: the star never turns to its path
  EXPECT_EQ(peer->QueuedPositions(), queued);
  EXPECT_LT(peer->Transform().WorldPosition().x, 10);

  for (int i = 0; i < 100; ++i) Step(0.1);  // both gone
  EXPECT_EQ(peer->Shadow(), nullptr);
  peer->UpdateEntity(shot);  // dropped
  EXPECT_TRUE(Out(Key::BULLET_NORMAL).empty());
  EXPECT_TRUE(Out(Key::BULLET_SKILL_B).empty());
}

}  // namespace
