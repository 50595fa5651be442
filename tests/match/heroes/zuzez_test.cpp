// Zuzez on the shared blocks: her two drawn kinds of shot, the blast that
// an opponent's copy throws players back with and that leaves the world
// when its particles end, the offline blast of skill A, and the orb field.
#include <gtest/gtest.h>

#include "engine/scene/world_pose.h"
#include "match/heroes/hero_scene_fixture.h"
#include "match/heroes/zuzez/zuzez_controller.h"
#include "match/heroes/zuzez/zuzez_gun.h"
#include "match/heroes/zuzez/zuzez_replayer.h"

namespace {

using namespace Ravok::Controller;
using ACTION = BaseCharacters::ACTION;
using SKILL = EnumDefine::SKILL;

// The fixture puts a template under each pool key, then the tests make a hero, move time on with
// Step and look at what Out returns for a key, which shows the copies in play at that moment.
// Dummies stand in for players and enemies and record what reached them, as knocks or as damage
// taken. Most waits are sums of short steps set just before and just after the moment under test.
class Zuzez : public testing_support::HeroSceneFixture<ZuzezPools> {
 protected:
  Zuzez()
      : HeroSceneFixture(
            {.hero = CHARACTER::ZUZEZ, .clips = {"t2_hit2", "t2_hit_ulti"}, .damage = {20, 35, 45}}) {
    Bullet(Key::BULLET_NORMAL, 4);
    Bullet(ZuzezGun::kSlowShotKey, 4);
    // The blast lives as long as its particles, so these 0.6 s set its lifetime: the blast test
    // waits 35 steps of 0.02 s, 0.7 s in all, and expects it gone.
    Bullet(Key::BULLET_SKILL_A, 2).AddComponent<engine::ParticleSystem>().GetSettings().duration = 0.6f;
    engine::Node& field = Template(Key::BULLET_SKILL_B, 3);
    field.AddComponent<engine::RigidBody>().SetType(engine::RigidBody::Type::Kinematic);
    field.AddComponent<CollisionListener>();
    // The order matters: the field test reads the orbs by child index and expects child 0 at
    // distance 1 from the centre, child 1 at 2 and child 2 at 3.
    for (const char* name : {"Orb1", "Orb2", "Orb3"})
      field.AddChild(name).AddComponent<engine::BoxCollider>().SetTrigger(true);
    Effect(Key::IMPACT_NORMAL);
    Effect(Key::IMPACT_SKILL_B, 0.4f);
    FillPool();
  }
  // Makes the player's own hero. The flag goes into her record before SetupCharacter reads it, and
  // it has to be true for the tests that expect her skills to hurt enemies on this side.
  ZuzezController* Local(bool offline) {
    auto* zuzez = Hero<ZuzezController>(1, true);
    // What she would send to the match is dropped here, as these tests look only at the scene.
    zuzez->SetSnapshotSender([](const CharactersRequest&) {});
    auto record = HeroRecord(1);
    record.IsOfflineMode = offline;
    zuzez->SetupCharacter(record, 1);
    // Without gravity she stays where a test puts her, however many steps it runs.
    if (zuzez->Body()) zuzez->Body()->SetGravityScale(0);
    return zuzez;
  }
};

// The roll of 50 still belongs to the quick shot and 51 is the first slow one, so both sides of
// the edge are listed along with the ends 0 and 99.
TEST(ZuzezDraw, AboveFiftyIsTheSlowShotElseTheQuickOne) {
  struct Case {
    int roll;
    bool quick;
    double delay;
    std::string_view animation;
  };
  for (const Case& c : {Case{0, true, 0.3, "t2_hit2"}, Case{50, true, 0.3, "t2_hit2"},
                        Case{51, false, 0.4, "t2_hit"}, Case{99, false, 0.4, "t2_hit"}}) {
    ZuzezGun::Draw draw = ZuzezGun::DrawOf(c.roll);
    EXPECT_EQ(draw.quick, c.quick) << c.roll;
    EXPECT_DOUBLE_EQ(draw.delay, c.delay) << c.roll;
    EXPECT_EQ(draw.animation, c.animation) << c.roll;
  }
}

// The kind of shot is drawn at random, so the test can't ask for one. It reads the drawn kind from
// the animation on track 1 and picks the template and the waiting time to match.
TEST_F(Zuzez, TheShotLeavesAfterItsDrawnDelayFromTheTemplateOfItsKindAlongTheFirstAim) {
  ZuzezController* zuzez = Local(false);
  // The second round shows that the aim is taken afresh for each shot: the first round leaves the
  // gun turned to {0, 1}, and the next shot must again leave along {1, 0}.
  for (int attempt = 0; attempt < 2; ++attempt) {
    zuzez->OnRotateGun({1, 0});
    zuzez->MyAction = ACTION::SHOOT;
    Step(0.02);
    std::string_view pose = zuzez->Anim()->Skeletion()->GetSkeleton().CurrentName(1);
    ASSERT_TRUE(pose == "t2_hit" || pose == "t2_hit2") << pose;
    bool quick = pose == "t2_hit2";
    zuzez->OnRotateGun({0, 1});  // turning while it gathers changes nothing
    zuzez->MyAction = ACTION::NONE;
    // With the 0.02 s above this makes 0.28 s, just short of the quick shot's 0.3 s, so neither
    // template may be out yet.
    Step(0.26);
    EXPECT_TRUE(Out(Key::BULLET_NORMAL).empty());
    EXPECT_TRUE(Out(ZuzezGun::kSlowShotKey).empty());
    // The total becomes 0.34 s for the quick shot, past its 0.3 s, or 0.44 s for the slow one,
    // past its 0.4 s.
    Step(quick ? 0.06 : 0.16);
    auto shots = Out(quick ? Key::BULLET_NORMAL : ZuzezGun::kSlowShotKey);
    ASSERT_EQ(shots.size(), 1U);
    EXPECT_TRUE(Out(quick ? ZuzezGun::kSlowShotKey : Key::BULLET_NORMAL).empty());
    EXPECT_NEAR(engine::WorldRight(*shots[0]).x, 1, 1e-4);  // the aim it had when it began
    // Another 1.5 s lets this shot leave the scene; the next round expects exactly one and would
    // otherwise count it too.
    for (int i = 0; i < 30; ++i) Step(0.05);
  }
}

// The two guns differ only in their last argument, 11 for her own side and 12 for the opponent's,
// and that alone decides whether the blast knocks players.
TEST_F(Zuzez, OnlyAnOpponentsBlastThrowsPlayersBackAndItLeavesOnceItsParticlesEnd) {
  ZuzezGun own(HeroRecord(1).GunProperties, 11), theirs(HeroRecord(1).GunProperties, 12);
  Dummy& near = AddDummy("Player", {1, 0}, BaseCharacters::kPlayerLayer);
  Dummy& far = AddDummy("Player", {9, 0}, BaseCharacters::kPlayerLayer);
  Step(0.02);
  own.DoSkillA({0, 0}, {1, 0});
  EXPECT_EQ(near.knocked, 0);
  theirs.DoSkillA({0, 0}, {1, 0});
  EXPECT_EQ(near.knocked, 1);  // within the record's 6
  EXPECT_EQ(far.knocked, 0);
  EXPECT_EQ(Out(Key::BULLET_SKILL_A).size(), 2U);
  // Each blast is one entity in the world, whether or not it knocks anyone.
  EXPECT_EQ(world_->EntityCount(), 2U);
  for (int i = 0; i < 35; ++i) Step(0.02);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_A).empty());
  EXPECT_EQ(world_->EntityCount(), 0U);
  EXPECT_EQ(pool_->Queued(Key::BULLET_SKILL_A), 2U);  // each handed back once
}

// The enemy and the boss stand equally near and on the same layer, so only the tag can spare the
// boss. The third dummy has the right tag and is spared by its distance.
TEST_F(Zuzez, OfflineSkillAHurtsOnlyEnemiesTaggedEnemyNearHerWhenTheBlastGoesOff) {
  ZuzezController* zuzez = Local(true);
  Dummy& enemy = AddDummy("Enemy", {1, 0.5f}, BaseCharacters::kEnemyLayer);
  Dummy& boss = AddDummy("EnemyBoss", {-1, 0.5f}, BaseCharacters::kEnemyLayer);
  Dummy& away = AddDummy("Enemy", {4, 0.5f}, BaseCharacters::kEnemyLayer);
  zuzez->OnStartPressSkill(SKILL::SKILL_A);
  EXPECT_TRUE(zuzez->IsAiming());
  zuzez->OnActionSkill(SKILL::SKILL_A);
  Step(0.02);
  for (int i = 0; i < 35; ++i) Step(0.02);  // 0.72 s
  EXPECT_FLOAT_EQ(enemy.taken, 0);
  // Three more steps reach 0.78 s, so the blast must go off between 0.72 s and then.
  for (int i = 0; i < 3; ++i) Step(0.02);
  EXPECT_FLOAT_EQ(enemy.taken, 30);
  EXPECT_FLOAT_EQ(boss.taken, 0);
  EXPECT_FLOAT_EQ(away.taken, 0);
  EXPECT_TRUE(zuzez->SkillAiming());
  // Aiming outlasts the blast and has ended 0.6 s later, at 1.38 s.
  for (int i = 0; i < 30; ++i) Step(0.02);
  EXPECT_FALSE(zuzez->SkillAiming());
}

TEST_F(Zuzez, TheOrbFieldCirclesHerForFiveSecondsHurtsOnEveryTouchAndBurstsWhereSheIs) {
  ZuzezController* zuzez = Local(true);
  zuzez->OnStartPressSkill(SKILL::SKILL_B);
  zuzez->OnActionSkill(SKILL::SKILL_B);
  Step(0.02);
  auto fields = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(fields.size(), 1U);
  engine::Node& field = *fields[0];
  // Being her child is what makes the field follow her when she moves.
  EXPECT_EQ(field.Parent(), &zuzez->SceneObject());
  EXPECT_EQ(field.Layer(), 11);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(field.Child(i).LocalPosition().Length(), static_cast<float>(i + 1), 1e-4);

  Dummy& enemy = AddDummy("Enemy", {20, 20});
  Meet(field, enemy);
  Meet(field, enemy);
  EXPECT_FLOAT_EQ(enemy.taken, 20);  // 10 a touch, and it stays
  EXPECT_EQ(Out(Key::BULLET_SKILL_B).size(), 1U);

  // She moves after casting, so the burst's place tells whether it uses her position at the end or
  // the one at the cast.
  zuzez->Transform().SetWorldPosition({3, 0});
  // 240 steps and the first one make 4.82 s, so the field must still be out; the 20 below bring it
  // to 5.22 s, past its five seconds.
  for (int i = 0; i < 240; ++i) Step(0.02);
  EXPECT_EQ(Out(Key::BULLET_SKILL_B).size(), 1U);
  for (int i = 0; i < 20; ++i) Step(0.02);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_B).empty());
  auto bursts = Out(Key::IMPACT_SKILL_B);
  ASSERT_EQ(bursts.size(), 1U);
  EXPECT_NEAR(bursts[0]->WorldPosition().x, 3, 1e-4);
  EXPECT_EQ(world_->EntityCount(), 0U);
}

TEST_F(Zuzez, APeersShotIsDrawnOnThisScreenAndLeavesAlongTheReplicasAim) {
  auto* peer = Hero<ZuzezReplayer>(2, false);
  peer->SetupCharacter(HeroRecord(2, 4, 0), 1);
  CharactersRequest shot;
  shot.State = 1;
  shot.Action = static_cast<uint8_t>(ACTION::SHOOT);
  shot.Position = {4, 0, 0};
  shot.Direction = {1, 0, 0};
  shot.FirePoint = {40, 40, 0};  // not used: the replica's own hand
  peer->UpdateEntity(shot);
  std::string_view pose = peer->Anim()->Skeletion()->GetSkeleton().CurrentName(1);
  ASSERT_TRUE(pose == "t2_hit" || pose == "t2_hit2") << pose;
  // 0.44 s is enough for either kind, as the slow shot leaves after 0.4 s.
  for (int i = 0; i < 22; ++i) Step(0.02);
  auto shots = Out(pose == "t2_hit2" ? Key::BULLET_NORMAL : ZuzezGun::kSlowShotKey);
  ASSERT_EQ(shots.size(), 1U);
  EXPECT_EQ(shots[0]->Layer(), kBulletEnemy);
  EXPECT_LT((shots[0]->WorldPosition() - engine::Vec2{4, 0}).Length(), 4);  // from its hand, not 40, 40
}

TEST_F(Zuzez, APeersFieldIsAnOpponentsAroundTheReplica) {
  auto* peer = Hero<ZuzezReplayer>(2, false);
  ASSERT_NE(peer, nullptr);
  peer->SetupCharacter(HeroRecord(1, 4, 0), 1);  // an ally, still
  CharactersRequest cast;
  cast.State = 1;
  cast.Action = static_cast<uint8_t>(ACTION::SKILL2);
  cast.Position = {4, 0, 0};
  peer->UpdateEntity(cast);
  auto fields = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(fields.size(), 1U);
  EXPECT_EQ(fields[0]->Parent(), &peer->SceneObject());
  // A field cast by the local player is on layer 11. The replica's is on 12 although its record is
  // that of an ally.
  EXPECT_EQ(fields[0]->Layer(), 12);
}

}  // namespace
