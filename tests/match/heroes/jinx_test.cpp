// Jinx on the heroes' shared blocks: the mine's lob, settling, fuse and
// blast, the rocket's lob and burst, her skill sticks with the arc preview
// as the local player, and the replay on a peer's replica.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world_pose.h"
#include "engine/services/paths.h"
#include "match/heroes/hero_scene_fixture.h"
#include "match/heroes/jinx/jinx_controller.h"
#include "match/heroes/jinx/jinx_gun.h"
#include "match/heroes/jinx/jinx_replay.h"
#include "match/world/collision_events.h"

namespace {

using namespace Ravok::Controller;
using Key = EnumDefine::ObjectName;
using SKILL = EnumDefine::SKILL;
using ACTION = BaseCharacters::ACTION;
using Sound = EnumDefine::LobbySound;

// Sets up the tests for Jinx: small templates stand in for her pool's prefabs, the base fixture
// fills the pool, and the skill records get round numbers so that landing points and damage can be
// worked out by hand. Guns and characters read `record_` when they are built or set up, so a test
// that wants other values must change it before then.
class Jinx : public testing_support::HeroSceneFixture<JinxPools> {
 protected:
  // Key 1 is listed as bare because a plain bullet template would be a kinematic trigger, and the
  // mine needs a solid body to lie on a board. The base constructor calls `shape` while it makes
  // the templates, before this constructor's body runs, so the lambda captures nothing and touches
  // no member.
  Jinx()
      : HeroSceneFixture({.hero = CHARACTER::JINX,
                          .clips = {"idle2", "t2_hit_ulti"},
                          .clip_seconds = 0.5f,
                          .keys = {0, 1, 2, 3, 5, 6, 7, 8, 10},
                          .bare = {1},
                          .shape = [](Key key, engine::Node& made) {
                            if (key != Key::BULLET_SKILL_A) return;
                            // The mine: solid, with a wider trigger.
                            made.AddComponent<engine::RigidBody>().SetFreezeRotation(true);
                            made.AddComponent<engine::CircleCollider>().SetRadius(0.2F);
                            // The trigger sits on a child because the root's own circle has to
                            // stay solid to land on things.
                            made.AddChild("Fuse").AddComponent<engine::CircleCollider>().SetTrigger(true);
                            // The relay goes on the root, since `Meet` looks for it on the very
                            // node it is given.
                            made.AddComponent<CollisionListener>();
                          }}) {
    // The assignment replaces the whole record, so the damage has to be set after it. The tests
    // lean on the 6 as the range of a full lean and the 5 as the fuse's seconds.
    record_.SkillABullet = PropertiesBullet(15, 6, 0, 5);
    record_.SkillABullet.Damage = 40;
    // A full lean throws the rocket 10 units, a half lean 5.
    record_.SkillBBullet = PropertiesBullet(20, 10, 0, 6);
    record_.SkillBBullet.Damage = 60;
  }
};

TEST_F(Jinx, TheMineArcsSettlesOnABoardAndItsFuseBlowsUpWhatStandsNear) {
  engine::Node& board = AddNode("Board");
  board.SetTag("HardPlatform");
  board.SetLayer(BaseCharacters::kGroundLayer);
  board.AddComponent<engine::BoxCollider>().SetSize({6, 0.5F});
  board.SetWorldPosition({8, -2});
  float near = 0, boss = 0, far = 0;
  // All three bodies stand within the board's width, 5 to 11. The mine comes down near x 7.5, so
  // the boss is the closest of them and its tag alone spares it, while the last body is about 3
  // units off and out of the blast's reach.
  Body("Enemy", {8.5F, -1.5F}, &near);
  Body("EnemyBoss", {7.5F, -1.5F}, &boss);
  Body("Enemy", {10.5F, -1.5F}, &far);

  JinxGun gun(record_, 11);
  gun.DoSkillA({0, 0}, {1, 0.9F});  // only the lean counts: 6 to the right, level
  auto mine = Out(Key::BULLET_SKILL_A);
  ASSERT_EQ(mine.size(), 1U);
  EXPECT_EQ(engine::WorldRight(*mine[0]), (engine::Vec2{1, 0}));  // upright
  Step(0.2);
  EXPECT_NEAR(mine[0]->WorldPosition().x, 3, 1e-3);
  EXPECT_NEAR(mine[0]->WorldPosition().y, 1.5, 1e-3);  // half the peak of 3
  Step(0.2);
  EXPECT_NEAR(mine[0]->WorldPosition().x, 6, 1e-3);
  Seconds(0.6);  // on along the arc's last heading, down onto the board
  EXPECT_NEAR(mine[0]->WorldPosition().y, -1.5, 1e-3);  // its node's y plus its height
  engine::Vec2 lying = mine[0]->WorldPosition();
  // The waits add up: 0.2 + 0.2 + 0.6 + 3.8 is 4.8 s since the throw, just short of the fuse. The
  // 0.3 s that follow carry it past 5.
  Seconds(3.8);
  EXPECT_EQ(mine[0]->WorldPosition(), lying);
  EXPECT_TRUE(sounds_.empty());
  EXPECT_EQ(near, 0);  // enemies set nothing off
  Seconds(0.3);        // 5 s from the throw
  EXPECT_EQ(sounds_, (std::vector<Sound>{Sound::JINX_BOMB_EXPLOSION}));
  // The node goes back to its pool and is not destroyed, which is why the pointer taken at the
  // throw can still be read.
  EXPECT_FALSE(mine[0]->ActiveSelf());
  ASSERT_EQ(Out(Key::IMPACT_SKILL_A).size(), 1U);
  EXPECT_EQ(Out(Key::IMPACT_SKILL_A)[0]->WorldPosition(), lying);
  EXPECT_EQ(near, 40);
  EXPECT_EQ(boss, 0);
  EXPECT_EQ(far, 0);
  EXPECT_EQ(world_->EntityCount(), 0U);
}

TEST_F(Jinx, AMineRestsOverAThinPlatformByItsHeightButNeverHigherThanOverATallOne) {
  struct Case {
    float height, rise;
  };
  // The rise is the board's height up to a limit of 0.6, measured from the board's centre and not
  // from its top: 0.25 gives 0.25, while 1 and 3 both give 0.6.
  for (const Case& c : {Case{0.25F, 0.25F}, Case{1, 0.6F}, Case{3, 0.6F}}) {
    SCOPED_TRACE(c.height);
    engine::Node& board = AddNode("Board");
    board.SetTag("SoftPlatform");
    board.SetLayer(BaseCharacters::kGroundLayer);
    board.AddComponent<engine::BoxCollider>().SetSize({6, c.height});
    board.SetWorldPosition({8, -2});
    // Taken from the pool without a gun, so that the test holds the shot itself and can ask
    // whether it has settled.
    auto mine = JinxGun::TakeBullet(Key::BULLET_SKILL_A);
    ASSERT_NE(mine, nullptr);
    mine->OnFireSkillA({0, 0}, {1, 0}, record_.SkillABullet, 11);
    Seconds(1.2);
    ASSERT_TRUE(mine->Settled());
    EXPECT_NEAR(mine->SceneObject().WorldPosition().y, -2 + c.rise, 1e-3);
    // Ended by hand before its fuse runs out, and the board removed, so that the next case meets
    // only its own.
    mine->ShutDown();
    board.Destroy();
    Step();
  }
}

TEST_F(Jinx, AMineThatFallsOffTheMapBlowsUpThereAndItsFuseEndsWithIt) {
  float below = 0;
  // The arc ends at (6, 0) heading down at 45 degrees, so by y -15 the mine has gone another 15 to
  // the right, to x 21.
  Body("Enemy", {6 + 15, -15.2F}, &below);  // where its 45 degree fall leaves the map
  JinxGun gun(record_, 11);
  gun.DoSkillA({0, 0}, {1, 0});
  Seconds(2.5);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_A).empty());
  EXPECT_EQ(below, 40);
  EXPECT_EQ(world_->EntityCount(), 0U);
  // 5.5 s in all. A fuse still running would have played the explosion sound by now; the blast at
  // the map's edge makes none.
  Seconds(3);  // past the fuse's 5 s
  EXPECT_TRUE(sounds_.empty());
}

TEST_F(Jinx, OnlyAPlayersTouchSetsAMineOff) {
  struct Case {
    const char* tag;
    bool goes;
  };
  for (const Case& c : {Case{"Player", true}, Case{"OtherPlayer", true}, Case{"Enemy", false}}) {
    SCOPED_TRACE(c.tag);
    sounds_.clear();
    auto mine = JinxGun::TakeBullet(Key::BULLET_SKILL_A);
    ASSERT_NE(mine, nullptr);
    mine->OnFireSkillA({0, 0}, {1, 0}, record_.SkillABullet, 11);
    engine::Node& object = mine->SceneObject();
    Step(0.1);
    float taken = 0;
    // `Meet` puts the body at (50, 50) and calls the relay directly. The blast goes off at the
    // mine, far from it, so damage counted here could only come from the touch itself.
    Meet(object, c.tag, &taken);
    EXPECT_EQ(taken, 0);  // a touch hurts nothing; the blast does
    EXPECT_EQ(mine->IsDestroyed(), c.goes);
    EXPECT_TRUE(sounds_.empty());
    if (!c.goes) mine->ShutDown();
    // The shot counts as destroyed at once, but its node is checked only after a step.
    Step();
    EXPECT_FALSE(object.ActiveSelf());
  }
}

TEST_F(Jinx, TheRocketLobsNoseFirstAndBurstsOnItsFirstContact) {
  JinxGun gun(record_, 11);
  // The arc bends toward (-2.5, 3.5), above the middle of the 5 units. Half way along, the rocket
  // is at half that height, 1.75, and flies level.
  gun.DoSkillB({0, 0}, {-0.5F, 0.5F});  // half a lean left: lands 5 to the left
  EXPECT_EQ(Out(Key::FLASH_SKILL_B).size(), 1U);
  auto rocket = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(rocket.size(), 1U);
  engine::Vec2 nose = engine::WorldRight(*rocket[0]);
  EXPECT_NEAR(nose.y / nose.x, 3.5F / -2.5F, 1e-3);  // toward the raised middle
  EXPECT_LT(nose.x, 0);
  Seconds(0.5);
  EXPECT_NEAR(rocket[0]->WorldPosition().x, -2.5, 0.05);
  EXPECT_NEAR(rocket[0]->WorldPosition().y, 1.75, 0.05);
  EXPECT_NEAR(engine::WorldRight(*rocket[0]).y, 0, 0.05);  // level at the top
  float taken = 0;
  // This body is also far off at (50, 50), so the 60 reaches it through the contact and not
  // through a blast around the rocket, unlike the mine's damage.
  Meet(*rocket[0], "Enemy", &taken);
  EXPECT_EQ(taken, 60);
  EXPECT_EQ(Out(Key::IMPACT_SKILL_B).size(), 1U);
  EXPECT_EQ(sounds_, (std::vector<Sound>{Sound::JINX_BOMB_EXPLOSION}));
  Step();
  EXPECT_TRUE(Out(Key::BULLET_SKILL_B).empty());

  // One that meets nothing flies on past its arc and leaves below the map, silently.
  sounds_.clear();
  gun.DoSkillB({0, 0}, {1, 0});
  Seconds(3);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_B).empty());
  EXPECT_TRUE(sounds_.empty());
  EXPECT_EQ(world_->EntityCount(), 0U);
}

TEST_F(Jinx, TheLocalJinxPreviewsTheRocketsArcAndKeepsTheControlsUntilItsRecovery) {
  auto* jinx = Hero<JinxController>(1, true);
  ASSERT_NE(jinx, nullptr);
  std::vector<CharactersRequest> sent;
  jinx->SetSnapshotSender([&](const CharactersRequest& snapshot) { sent.push_back(snapshot); });
  jinx->SetupCharacter(HeroRecord(1), 1);
  ASSERT_NE(jinx->Guns(), nullptr);
  engine::SkeletonView* skeleton = jinx->Anim()->Skeletion();

  jinx->OnStartPressSkill(SKILL::SKILL_B);
  engine::Node* mark = jinx->MarkShown();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->GetComponent<BaseObject>()->ObjectName, Key::MARK_SKILL_B);
  EXPECT_EQ(mark->Scale().x, 1);
  EXPECT_EQ(jinx->MyAction, ACTION::PREPARE_SKILL2);
  Step(0.02);  // the prepare is sent, then taken
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().Action, static_cast<uint8_t>(ACTION::PREPARE_SKILL2));
  EXPECT_EQ(skeleton->GetSkeleton().CurrentName(0), "idle2");

  jinx->OnDragSkill(SKILL::SKILL_B, {-0.5F, 0.2F});
  EXPECT_LT(jinx->Facing().x, 0);
  // Read after the drag, because the drag turns her to the left and the gun tip goes with her.
  engine::Vec2 tip = jinx->Anim()->GunTipPoint();
  const auto& points = mark->GetComponentInChildren<engine::LineRenderer>()->Points();
  ASSERT_EQ(points.size(), 20U);
  EXPECT_NEAR(points.back().x, tip.x - 5, 1e-3);  // half the range of 10, to the left
  EXPECT_NEAR(points.back().y, tip.y, 1e-3);
  // The pivot aims with its up axis, where a shot's node aims with its right. The slope is the one
  // the rocket's nose has at launch for the same half lean, so preview and shot agree.
  engine::Vec2 up = engine::WorldUp(*jinx->AimPivot());
  EXPECT_NEAR(up.y / up.x, 3.5F / -2.5F, 1e-3);  // the pivot points at the arc's rise

  // The release hides the mark and starts the clip at once; the snapshot and the rocket are
  // checked after the next step.
  jinx->OnActionSkill(SKILL::SKILL_B);
  EXPECT_EQ(jinx->MarkShown(), nullptr);
  EXPECT_TRUE(Out(Key::MARK_SKILL_B).empty());
  EXPECT_EQ(skeleton->GetSkeleton().CurrentName(1), "t2_hit_ulti");
  Step(0.02);
  EXPECT_EQ(sent.back().Action, static_cast<uint8_t>(ACTION::SKILL2));
  EXPECT_FLOAT_EQ(sent.back().DirectSkill.X, -0.5F);
  EXPECT_EQ(Out(Key::BULLET_SKILL_B).size(), 1U);
  EXPECT_TRUE(jinx->IsAiming());
  // The little rig's launch clip lasts 0.5 s, yet she is still aiming at 0.62 s, so the hold does
  // not end with the clip. It is over by 0.82 s.
  Seconds(0.6);
  EXPECT_TRUE(jinx->IsAiming());
  Seconds(0.2);
  EXPECT_FALSE(jinx->IsAiming());
}

TEST_F(Jinx, ACancelledMineIsNeverThrownAndAReleasedOneIsThrownAtOnce) {
  auto* jinx = Hero<JinxController>(1, true);
  jinx->SetSnapshotSender([](const CharactersRequest&) {});
  jinx->SetupCharacter(HeroRecord(1), 1);
  jinx->OnStartPressSkill(SKILL::SKILL_A);
  EXPECT_EQ(jinx->MyAction, ACTION::PREPARE_SKILL1);
  jinx->OnDragSkill(SKILL::SKILL_A, {1, 0});
  EXPECT_NE(jinx->MarkShown(), nullptr);
  jinx->OnCancelSkill();
  EXPECT_EQ(jinx->MarkShown(), nullptr);
  // A few frames pass so that a throw merely delayed by the cancel would show up.
  Seconds(0.1);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_A).empty());

  jinx->OnStartPressSkill(SKILL::SKILL_A);
  jinx->OnDragSkill(SKILL::SKILL_A, {0.5F, -0.3F});
  jinx->OnActionSkill(SKILL::SKILL_A);
  EXPECT_EQ(jinx->MarkShown(), nullptr);
  EXPECT_EQ(jinx->MyAction, ACTION::SKILL1);
  engine::Vec2 tip = jinx->Anim()->GunTipPoint();
  Step(0.02);
  auto mine = Out(Key::BULLET_SKILL_A);
  ASSERT_EQ(mine.size(), 1U);
  // The same 0.4 s that a full lean's arc takes: a shorter throw lands nearer, not sooner.
  Seconds(0.4);
  EXPECT_NEAR(mine[0]->WorldPosition().x, tip.x + 3, 0.35);  // half the range of 6, level
}

TEST_F(Jinx, APeersReplicaTakesTheStanceLaunchesFromItsOwnTubeAndStandsDown) {
  auto* peer = Hero<JinxReplay>(2, false);
  ASSERT_NE(peer, nullptr);
  peer->SetupCharacter(HeroRecord(2, 5), 1);
  engine::SkeletonView* skeleton = peer->Anim()->Skeletion();
  // One snapshot is reused and changed field by field, so what is set earlier, such as the
  // position and later the skill direction, still holds in the updates after it.
  CharactersRequest snapshot;
  snapshot.State = 1;
  snapshot.Position = {5, 0, 0};
  snapshot.Action = static_cast<uint8_t>(ACTION::PREPARE_SKILL2);
  peer->UpdateEntity(snapshot);
  EXPECT_EQ(skeleton->GetSkeleton().CurrentName(0), "idle2");
  Seconds(0.1);
  EXPECT_EQ(skeleton->GetSkeleton().CurrentName(0), "idle2");  // held while it aims

  snapshot.Action = static_cast<uint8_t>(ACTION::SKILL2);
  snapshot.DirectSkill = {1, 0, 0};
  engine::Vec2 tip = peer->Anim()->GunTipPoint();
  peer->UpdateEntity(snapshot);
  auto rocket = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(rocket.size(), 1U);
  // An exact match is possible because the replica fires inside `UpdateEntity`, with no step in
  // between to move the rocket.
  EXPECT_EQ(rocket[0]->WorldPosition(), tip);
  // The enemy shots' layer, `kBulletEnemy`.
  EXPECT_EQ(rocket[0]->Layer(), 12);
  EXPECT_EQ(skeleton->GetSkeleton().CurrentName(1), "t2_hit_ulti");
  snapshot.Action = 0;
  snapshot.SkillAiming = true;  // still aiming, as far as the snapshots say
  peer->UpdateEntity(snapshot);
  // The replica returns to idle by its own timing, even though the aiming flag stays set.
  Seconds(0.8);
  EXPECT_EQ(skeleton->GetSkeleton().CurrentName(0), "idle");

  // The direction is still (1, 0) from the rocket's snapshot.
  snapshot.Action = static_cast<uint8_t>(ACTION::SKILL1);
  peer->UpdateEntity(snapshot);
  EXPECT_EQ(Out(Key::BULLET_SKILL_A).size(), 1U);
}

TEST_F(Jinx, HerPoolAndRigHoldWhatHerSkillsPlay) {
  auto& loader = engine::LayoutLoader::Global();
  // From here on the built assets are used in place of the small templates and rig, so this has to
  // come before the prefab and the rig are loaded.
  engine::Paths::SetAssetsFolder(QC_BUILT_ASSETS);
  loader.SetAssetRoot(QC_BUILT_ASSETS);
  engine::Node& made = loader.Instantiate("prefabs/pools/jinx.xml", scene_->Root());
  auto* pool = made.GetComponent<JinxPools>();
  ASSERT_NE(pool, nullptr);
  // Bounded, unlike the wait in `FillPool`, so a pool that never fills cannot hang the test.
  for (int frame = 0; frame < 20 && !pool->SpawnPoolDone(); ++frame) Step();
  for (int key : {0, 1, 2, 3, 5, 6, 7, 8, 10}) {
    SCOPED_TRACE(key);
    engine::Node* object = pool->GetObject(static_cast<Key>(key));
    ASSERT_NE(object, nullptr);
    if (key <= 2) {
      EXPECT_NE(object->GetComponent<CollisionListener>(), nullptr);
    } else if (key == 3 || key == 5) {
      EXPECT_NE(object->GetComponent<engine::ParticleSystem>(), nullptr);  // spun from its root
    }
  }
  engine::Node* mine = pool->GetObject(Key::BULLET_SKILL_A);
  ASSERT_NE(mine, nullptr);
  EXPECT_FALSE(mine->GetComponent<engine::CircleCollider>()->IsTrigger());
  EXPECT_TRUE(mine->GetComponentInChildren<engine::CircleCollider>(true) != nullptr);
  EXPECT_NE(pool->GetObject(Key::MARK_SKILL_B)->GetComponentInChildren<engine::LineRenderer>(), nullptr);

  auto rig = engine::RigLoader::Get("rigs/heroes/jinx");
  ASSERT_NE(rig, nullptr);
  ASSERT_NE(rig->FindAnimation("idle2"), nullptr);
  const auto* launch = rig->FindAnimation("t2_hit_ulti");
  ASSERT_NE(launch, nullptr);
  // The recovery is a constant in the controller, apart from the clip's own length. If the clip is
  // retimed the constant must follow, or she gets her controls back before or after the launch has
  // played out.
  EXPECT_NEAR(launch->duration, JinxController::kSkillBRecovery, 0.05);
}

}  // namespace
