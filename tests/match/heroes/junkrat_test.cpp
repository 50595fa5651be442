// Junkrat on the heroes' shared blocks: six grenades lobbed to both sides,
// each halting and bursting at its first contact and hurting again until
// its burst ends, his skill sticks as the local player, and the replay of
// the grenades on a peer's replica.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/skeleton_renderer.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/services/paths.h"
#include "match/heroes/hero_scene_fixture.h"
#include "match/heroes/junkrat/junkrat_cannon.h"
#include "match/heroes/junkrat/junkrat_controller.h"
#include "match/heroes/junkrat/junkrat_gun.h"
#include "match/heroes/junkrat/junkrat_replayer.h"

namespace {

using namespace Ravok::Controller;
using Key = EnumDefine::ObjectName;
using SKILL = EnumDefine::SKILL;
using ACTION = BaseCharacters::ACTION;
using Sound = EnumDefine::LobbySound;

// Runs Junkrat in a scene whose rigs are written by hand. `shape` adds to the pooled nodes of the
// two skill bullets the children, bodies and skeletons that his code reaches for; other keys stay
// as the base fixture makes them. The grenade's burst clip lasts 0.5 s, the length the contact
// test counts on.
class Junkrat : public testing_support::HeroSceneFixture<JunkratPools> {
 protected:
  Junkrat()
      : HeroSceneFixture(
            {.hero = CHARACTER::JUNKRAT,
             .clips = {"skill_02", "skill_03"},
             .clip_seconds = 0.5f,
             .keys = {0, 1, 2, 3, 6, 8, 10},
             .bare = {1, 2},
             .shape = [this](Key key, engine::Node& made) {
               if (key == Key::BULLET_SKILL_B) {
                 // The turret: its skeleton's first child the fire pivot, with the aim target under it.
                 folder_.Write("rigs/turret.xml", R"(<rig>
              <bone name="root"/><bone name="barrel" parent="root" pos="0 60"/>
              <bone name="gun_tip" parent="barrel" pos="90 0"/><bone name="gun_target" parent="root" pos="300 60"/>
              <slot name="barrel" bone="barrel"/>
              <aim name="aim" bone="barrel" target="gun_target"/>
              <animation name="idle" duration="1"><bone name="barrel"><rotate time="0" value="0"/></bone></animation>
              <animation name="Junkrat_tower_hit_01" duration="0.3"><bone name="barrel"><translate time="0" value="-5 0"/></bone></animation>
            </rig>)");
                 // Child order matters here: the look is the turret's first child, the pivot the
                 // look's first and the target the pivot's first. The turret test finds the pivot
                 // by these indices, not by name.
                 auto& look = made.AddChild("look").AddComponent<engine::SkeletonRenderer>();
                 look.SetRig("rigs/turret");
                 look.GetNode().AddChild("Pivot").AddChild("Target").SetLocalPosition({3, 0});
                 // Child(0) is the pivot just added. It sits 0.6 above the turret's feet, so a
                 // shot's direction measured from the feet would differ from one measured from the
                 // pivot.
                 look.GetNode().Child(0).SetLocalPosition({0, 0.6F});
                 return;
               }
               if (key != Key::BULLET_SKILL_A) return;
               // A grenade: a trigger with its own little skeleton.
               folder_.Write("rigs/grenade.xml", R"(<rig>
            <bone name="root"/><slot name="shell" bone="root"/>
            <animation name="Junkrat_boom" duration="0.4"><bone name="root"><rotate time="0" value="0"/><rotate time="0.4" value="-90"/></bone></animation>
            <animation name="Junkrat_boom2" duration="0.5"><bone name="root"><scale time="0" value="1 1"/><scale time="0.5" value="2 2"/></bone></animation>
          </rig>)");
               // The grenade follows its own path rather than gravity, and as a trigger it reports
               // contacts without being pushed by them.
               made.AddComponent<engine::RigidBody>().SetType(engine::RigidBody::Type::Kinematic);
               made.AddComponent<engine::CircleCollider>().SetTrigger(true);
               made.AddComponent<CollisionListener>();
               made.AddChild("look").AddComponent<engine::SkeletonRenderer>().SetRig("rigs/grenade");
             }}) {
    record_.NormalBullet = PropertiesBullet(20, 8, 0, 0.3F);
    record_.SkillABullet = PropertiesBullet(15, 6, 0, 5);
    // No test expects 99. A grenade that took its damage from this field would fail the contact
    // test with 99 in place of 15.
    record_.SkillABullet.Damage = 99;  // the grenades' 15 stands
    record_.SkillBBullet = PropertiesBullet(20, 10, 0, 6);
  }
  // The result is dereferenced unchecked, so the node must have a skeleton renderer beneath it, as
  // `shape` gives each grenade.
  static engine::Skeleton& SkeletonOf(engine::Node& grenade) {
    return grenade.GetComponentInChildren<engine::SkeletonRenderer>(true)->GetSkeleton();
  }
};

// Follows the six from start to end without a contact. Every wanted end lies 7 below one of the
// start heights: 1.75 gives -5.25, 2.25 gives -4.75 and 2.75 gives -4.25.
TEST_F(Junkrat, SixGrenadesLandFiveSevenAndNineToEachSideAndVanishThereUntouched) {
  JunkratGun gun(record_, 11);
  gun.DoSkillA({2, 1}, {-1, 0});  // whatever the aim
  auto grenades = Out(Key::BULLET_SKILL_A);
  ASSERT_EQ(grenades.size(), 6U);
  for (engine::Node* grenade : grenades) EXPECT_EQ(SkeletonOf(*grenade).CurrentName(0), "Junkrat_boom");
  std::vector<float> starts;
  for (engine::Node* grenade : grenades) starts.push_back(grenade->WorldPosition().y);
  // Sorting makes the check independent of the order in which the pool lists the grenades. The
  // heights are quarters, which a float holds exactly, so plain equality works.
  std::sort(starts.begin(), starts.end());
  // From the middle of a hero standing at (2, 1), clear of his floor.
  EXPECT_EQ(starts, (std::vector<float>{1.75F, 1.75F, 2.25F, 2.25F, 2.75F, 2.75F}));
  Seconds(1);
  std::vector<std::pair<float, float>> landed;
  // Only x is taken relative to the hero's 2; y stays a world height.
  for (engine::Node* grenade : grenades)
    landed.push_back({grenade->WorldPosition().x - 2, grenade->WorldPosition().y});
  // Pairs sort by x first and the six x values differ, so index i runs from the leftmost grenade
  // to the rightmost, matching `wanted`.
  std::sort(landed.begin(), landed.end());
  const std::pair<float, float> wanted[] = {{-9, -4.25F}, {-7, -4.75F}, {-5, -5.25F},
                                            {5, -5.25F},  {7, -4.75F},  {9, -4.25F}};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(landed[i].first, wanted[i].first, 0.2) << i;
    EXPECT_NEAR(landed[i].second, wanted[i].second, 0.2) << i;
  }
  // The grenades were still readable at their ends after 1 s; by 1.1 s they must be back in the
  // pool, having left no impact, sound or entity behind.
  Seconds(0.1);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_A).empty());
  EXPECT_TRUE(Out(Key::IMPACT_SKILL_A).empty());
  EXPECT_TRUE(sounds_.empty());
  EXPECT_EQ(world_->EntityCount(), 0U);
}

// Fires one grenade directly, without the gun's spread, and walks it through flight, first
// contact, a second contact during the burst, and removal.
TEST_F(Junkrat, AGrenadeHaltsAtItsFirstContactAndHurtsAgainUntilItsBurstEnds) {
  auto grenade = JunkratGun::TakeBullet(Key::BULLET_SKILL_A);
  ASSERT_NE(grenade, nullptr);
  grenade->OnFireSkillA({0, 0}, {5, -7}, record_.SkillABullet, 11);
  engine::Node& object = grenade->SceneObject();
  Seconds(0.3);
  float taken = 0;
  // `taken` adds up over the whole test, so 15 here and 30 after the second contact mean 15 for
  // each.
  Meet(object, "Enemy", &taken);
  EXPECT_EQ(taken, 15);
  EXPECT_EQ(sounds_, (std::vector<Sound>{Sound::JINX_BOMB_EXPLOSION}));
  // The burst plays on track 1, while the flight's animation was started on track 0.
  EXPECT_EQ(SkeletonOf(object).CurrentName(1), "Junkrat_boom2");
  // Taken right at the contact, so that the comparison 0.2 s later catches any further movement.
  engine::Vec2 halted = object.WorldPosition();
  Seconds(0.2);
  EXPECT_EQ(object.WorldPosition(), halted);
  Meet(object, "EnemyBoss", &taken);  // each contact meanwhile hurts once more, silently
  EXPECT_EQ(taken, 30);
  EXPECT_EQ(sounds_.size(), 1U);
  EXPECT_FALSE(grenade->IsDestroyed());
  // 0.2 s and 0.36 s make 0.56 s since the contact, just past the burst. The check before this
  // one, at about 0.2 s, shows that the second contact did not end it early.
  Seconds(0.36);  // the burst's 0.5 s are over
  EXPECT_TRUE(grenade->IsDestroyed());
  // Being destroyed is first only a mark on the grenade; after another step its node is inactive
  // and its entity gone from the world.
  Step();
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_EQ(world_->EntityCount(), 0U);
}

// Both kinds of shot come from the pool under the same BULLET_NORMAL key, so only their effects
// tell them apart: the turret's shell has no muzzle flash and its own impact, the hero's shot has
// a flash and the normal impact.
TEST_F(Junkrat, ATurretShellAndAShotEachShowTheirOwnImpact) {
  JunkratGun gun(record_, 11);
  gun.DoSkillB({0, 0}, {0, 3});
  auto shells = Out(Key::BULLET_NORMAL);
  ASSERT_EQ(shells.size(), 1U);
  EXPECT_TRUE(Out(Key::FLASH_NORMAL).empty());
  float taken = 0;
  Meet(*shells[0], "Enemy", &taken);
  EXPECT_EQ(Out(Key::IMPACT_SKILL_B).size(), 1U);
  gun.NormalAttack({0, 0}, {1, 0});
  EXPECT_EQ(Out(Key::FLASH_NORMAL).size(), 1U);
  // After this step the spent shell is no longer out, so the single bullet found next is the
  // hero's shot.
  Step();
  shells = Out(Key::BULLET_NORMAL);
  ASSERT_EQ(shells.size(), 1U);
  Meet(*shells[0], "HardPlatform", &taken);
  EXPECT_EQ(Out(Key::IMPACT_NORMAL).size(), 1U);
}

// Plays press, drag and release as the local player. The snapshot and pose come with the next
// step, but the grenades wait for the throw's moment.
TEST_F(Junkrat, TheLocalJunkratThrowsHalfASecondAfterTheReleaseFromWhereHeStandsThen) {
  auto* junkrat = Hero<JunkratController>(1, true);
  ASSERT_NE(junkrat, nullptr);
  std::vector<CharactersRequest> sent;
  junkrat->SetSnapshotSender([&](const CharactersRequest& snapshot) { sent.push_back(snapshot); });
  junkrat->SetupCharacter(HeroRecord(1, 3), 1);
  junkrat->Body()->SetGravityScale(0);  // no floor here: he stays where he is put
  engine::Skeleton& skeleton = junkrat->Anim()->Skeletion()->GetSkeleton();

  junkrat->OnStartPressSkill(SKILL::SKILL_A);
  EXPECT_EQ(junkrat->MarkShown(), nullptr);  // no mark for the grenades
  junkrat->OnDragSkill(SKILL::SKILL_A, {-0.8F, 0.5F});
  EXPECT_LT(junkrat->Facing().x, 0);
  EXPECT_TRUE(junkrat->IsAiming());
  junkrat->OnActionSkill(SKILL::SKILL_A);
  EXPECT_EQ(junkrat->MyAction, ACTION::SKILL1);
  Step(0.02);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().Action, static_cast<uint8_t>(ACTION::SKILL1));
  EXPECT_FLOAT_EQ(sent.back().DirectSkill.X, -1);  // the facing, not the stick
  EXPECT_FLOAT_EQ(sent.back().DirectSkill.Y, 0);
  EXPECT_EQ(skeleton.CurrentName(1), "skill_02");
  // With the step before it this makes 0.42 s since the release, still short of the throw. The
  // later 0.14 s brings it to 0.56 s, just past it.
  Seconds(0.4);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_A).empty());
  // Moving him between release and throw tells the two places apart: grenades started from the
  // place of the release would miss the height checked below.
  junkrat->Transform().SetWorldPosition({-4, 2});  // moved meanwhile
  Seconds(0.14);
  auto grenades = Out(Key::BULLET_SKILL_A);
  ASSERT_EQ(grenades.size(), 6U);
  // The start heights come in three steps of 0.5, so only the lowest pair can be compared with the
  // throw's lift. The 0.3 allows for the short flight since the throw.
  float lowest = 100;
  for (engine::Node* grenade : grenades) lowest = std::min(lowest, grenade->WorldPosition().y);
  EXPECT_NEAR(lowest, junkrat->Transform().WorldPosition().y + JunkratGun::kThrowLift, 0.3);
  EXPECT_FALSE(junkrat->IsAiming());
}

TEST_F(Junkrat, TheTurretsPreviewReachesAsFarAsTheStickLeans) {
  auto* junkrat = Hero<JunkratController>(1, true);
  junkrat->SetSnapshotSender([](const CharactersRequest&) {});
  junkrat->SetupCharacter(HeroRecord(1), 1);
  junkrat->Body()->SetGravityScale(0);
  junkrat->OnStartPressSkill(SKILL::SKILL_B);
  engine::Node* mark = junkrat->MarkShown();
  ASSERT_NE(mark, nullptr);
  junkrat->OnDragSkill(SKILL::SKILL_B, {0.5F, 0.5F});
  engine::Vec2 tip = junkrat->Anim()->GunTipPoint();
  const auto& points = mark->GetComponentInChildren<engine::LineRenderer>()->Points();
  ASSERT_EQ(points.size(), 20U);
  EXPECT_NEAR(points.back().x, tip.x + 5, 1e-3);  // half the range of 10
  // Index 9 is the tenth of the 20 points, where the arc is expected to reach its top.
  EXPECT_NEAR(points[9].y, tip.y + 1.5F, 1e-3);   // half the preview's peak of 3
  junkrat->OnActionSkill(SKILL::SKILL_B);
  EXPECT_EQ(junkrat->MarkShown(), nullptr);
  EXPECT_EQ(junkrat->MyAction, ACTION::SKILL2);
  Step(0.02);
  EXPECT_EQ(junkrat->Anim()->Skeletion()->GetSkeleton().CurrentName(1), "skill_03");
  EXPECT_TRUE(junkrat->IsAiming());
  // He keeps aiming while the turret is being set up, and by 1.06 s after the release he no longer
  // does.
  Seconds(1.04);
  EXPECT_FALSE(junkrat->IsAiming());
}

// No grenades arrive over the network: the replica gets one SKILL1 snapshot, plays the pose at
// once and throws after its own delay, here between 0.4 s and 0.52 s.
TEST_F(Junkrat, APeersReplicaThrowsItsOwnSixFromWhereItStands) {
  auto* peer = Hero<JunkratReplayer>(2, false);
  ASSERT_NE(peer, nullptr);
  peer->SetupCharacter(HeroRecord(2, 6), 1);
  CharactersRequest snapshot;
  snapshot.State = 1;
  snapshot.Position = {6, 0, 0};
  snapshot.Action = static_cast<uint8_t>(ACTION::SKILL1);
  peer->UpdateEntity(snapshot);
  EXPECT_EQ(peer->Anim()->Skeletion()->GetSkeleton().CurrentName(1), "skill_02");
  Seconds(0.4);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_A).empty());
  Seconds(0.12);
  auto grenades = Out(Key::BULLET_SKILL_A);
  ASSERT_EQ(grenades.size(), 6U);
  for (engine::Node* grenade : grenades) EXPECT_EQ(grenade->Layer(), 12);
}

// Follows one turret from release to removal. It is up after about 1 s and ticks every 0.5 s, so
// the first tick falls at 1.5 s and the 20th at 1 + 20 * 0.5 = 11 s.
TEST_F(Junkrat, TheTurretStandsAheadTicksTwentyTimesAndSendsEachShotAtOnce) {
  auto* junkrat = Hero<JunkratController>(1, true);
  std::vector<CharactersRequest> turret_shots;
  // Keeps only the turret's shots; his ordinary snapshots pass through the same sender and would
  // spoil the count.
  junkrat->SetSnapshotSender([&](const CharactersRequest& snapshot) {
    if (snapshot.Action == static_cast<uint8_t>(ACTION::CANNON_SHOOT)) turret_shots.push_back(snapshot);
  });
  junkrat->SetupCharacter(HeroRecord(1), 1);
  junkrat->Body()->SetGravityScale(0);
  float taken = 0;
  engine::Node& enemy = Body("Enemy", {5, 0}, &taken);
  // This one matters once the nearer enemy is destroyed. It stands 9.5 from him, so the shot count
  // staying at 1 shows that reach is measured from the turret.
  Body("Enemy", {-9.5F, 0}, &taken);  // near him, but 10.5 from the turret
  junkrat->OnStartPressSkill(SKILL::SKILL_B);
  junkrat->OnActionSkill(SKILL::SKILL_B);
  Step(0.02);
  Seconds(0.96);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_B).empty());
  Seconds(0.06);
  auto turret = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(turret.size(), 1U);
  engine::Vec2 feet = junkrat->Transform().WorldPosition();
  EXPECT_NEAR(turret[0]->WorldPosition().x, feet.x + 1, 1e-3);  // a unit ahead
  ASSERT_EQ(junkrat->Companions().size(), 1U);                  // his, as the match tells
  EXPECT_EQ(junkrat->Companions()[0]->Kind(), "turret");
  Seconds(0.56);
  ASSERT_EQ(turret_shots.size(), 1U);
  const CharactersRequest& shot = turret_shots[0];
  EXPECT_EQ(shot.State, 0);
  // The two points differ on purpose: FirePoint is where the turret stands, Position where the
  // hero stands. A peer's replica places its turret by FirePoint.
  EXPECT_FLOAT_EQ(shot.FirePoint.X, turret[0]->WorldPosition().x);
  EXPECT_FLOAT_EQ(shot.Position.X, feet.x);
  // The turret's look, then the pivot, as `shape` nests them. The direction is the whole vector
  // from pivot to target, not a unit one.
  engine::Vec2 pivot = turret[0]->Child(0).Child(0).WorldPosition();
  EXPECT_NEAR(shot.Direction.X, 5 - pivot.x, 1e-3);
  EXPECT_NEAR(shot.Direction.Y, 0.5F - pivot.y, 1e-3);  // half a unit over its feet
  EXPECT_EQ(Out(Key::BULLET_NORMAL).size(), 1U);
  EXPECT_EQ(std::count(sounds_.begin(), sounds_.end(), Sound::JUNKRAT_CANNON_SHOT), 1);
  EXPECT_EQ(taken, 0);  // online the server hurts

  enemy.Destroy();  // gone: the ticks go on without a shot
  // About 10.4 s since the release: the turret still stands and has sent nothing more, though many
  // ticks have passed.
  Seconds(8.8);
  EXPECT_EQ(turret_shots.size(), 1U);
  EXPECT_EQ(Out(Key::BULLET_SKILL_B).size(), 1U);
  Seconds(1.4);  // the 20th tick, 11 s after the set-up (the ticks' frames add a little)
  EXPECT_TRUE(Out(Key::BULLET_SKILL_B).empty());
  EXPECT_TRUE(junkrat->Companions().empty());
}

// Offline there is no server to deal the damage, so the tick itself does: two ticks of 15 make 30.
// The third, at 2.5 s, is not reached.
TEST_F(Junkrat, OfflineEveryTickHurtsTheEnemyItAimsAtAndSendsNothing) {
  auto* junkrat = Hero<JunkratController>(1, true);
  int sent = 0;
  junkrat->SetSnapshotSender([&](const CharactersRequest& snapshot) {
    // Adds 1 for a turret shot and 0 for other snapshots, which may still be sent.
    sent += snapshot.Action == static_cast<uint8_t>(ACTION::CANNON_SHOOT);
  });
  auto record = HeroRecord(1);
  record.IsOfflineMode = true;
  junkrat->SetupCharacter(record, 1);
  junkrat->Body()->SetGravityScale(0);
  float taken = 0;
  Body("Enemy", {4, 0}, &taken);
  junkrat->OnStartPressSkill(SKILL::SKILL_B);
  junkrat->OnActionSkill(SKILL::SKILL_B);
  Step(0.02);
  Seconds(2.1);  // the ticks at 1.5 s and 2 s
  EXPECT_EQ(taken, 30);
  EXPECT_EQ(sent, 0);
}

// A replica's turret does not fire by itself. The test first sends a shot too early, then one in
// time, then sets up a second turret while the first still stands.
TEST_F(Junkrat, APeersTurretFiresOnlyOnItsSnapshotsAndANewerOneOutlivesTheOlder) {
  auto* peer = Hero<JunkratReplayer>(2, false);
  peer->SetupCharacter(HeroRecord(2, 6), 1);
  CharactersRequest snapshot;
  snapshot.State = 1;
  snapshot.Position = {6, 0, 0};
  snapshot.Action = static_cast<uint8_t>(ACTION::SKILL2);
  peer->UpdateEntity(snapshot);
  CharactersRequest shot;
  shot.Action = static_cast<uint8_t>(ACTION::CANNON_SHOOT);
  shot.Position = {6, 0, 0};
  shot.Direction = {-3, 1, 0};
  // Neither a unit ahead of nor behind the hero's 6, so finding the turret at 7.5 proves that the
  // shot's snapshot moved it there.
  shot.FirePoint = {7.5F, 0, 0};
  peer->UpdateEntity(shot);  // before it stands: dropped
  EXPECT_TRUE(Out(Key::BULLET_NORMAL).empty());
  Seconds(1.02);
  ASSERT_NE(peer->Turret(), nullptr);
  JunkratCannon* first = peer->Turret();
  // A shot also carries a hero position. The unchanged count shows that it is not queued as a
  // movement.
  size_t queued = peer->QueuedPositions();
  peer->UpdateEntity(shot);
  EXPECT_EQ(Out(Key::BULLET_NORMAL).size(), 1U);
  EXPECT_EQ(first->Transform().WorldPosition(), (engine::Vec2{7.5F, 0}));  // where the turret stands there
  EXPECT_EQ(peer->QueuedPositions(), queued);                              // nothing else of it applies

  Seconds(3);
  snapshot.Action = static_cast<uint8_t>(ACTION::SKILL2);
  peer->UpdateEntity(snapshot);  // a second turret
  Seconds(1.02);
  JunkratCannon* second = peer->Turret();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // The first turret came up at about 1 s and ends near 11 s; the second came up near 5 s and
  // lasts to about 15 s. This wait reaches 11.04 s, between the two ends.
  Seconds(6);  // the first one's 10 s are over
  EXPECT_EQ(Out(Key::BULLET_SKILL_B).size(), 1U);
  // The older turret's end must not clear the reference to the newer one, or later shots would be
  // dropped.
  EXPECT_EQ(peer->Turret(), second);
  peer->UpdateEntity(shot);
  EXPECT_GE(Out(Key::BULLET_NORMAL).size(), 1U);
  Seconds(4.5);
  EXPECT_EQ(peer->Turret(), nullptr);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_B).empty());
}

// Checks the built assets instead of the hand-written rigs, because the code's fixed times and
// names must fit what the real clips and pools hold.
TEST_F(Junkrat, HisPoolAndRigsHoldWhatHisSkillsPlay) {
  auto& loader = engine::LayoutLoader::Global();
  engine::Paths::SetAssetsFolder(QC_BUILT_ASSETS);
  loader.SetAssetRoot(QC_BUILT_ASSETS);
  engine::RigLoader::Clear();
  engine::Node& made = loader.Instantiate("prefabs/pools/junkrat.xml", scene_->Root());
  auto* pool = made.GetComponent<JunkratPools>();
  ASSERT_NE(pool, nullptr);
  // The pool fills over several frames; the cap keeps one that never finishes from hanging the
  // test.
  for (int frame = 0; frame < 20 && !pool->SpawnPoolDone(); ++frame) Step();
  for (int key : {0, 1, 2, 3, 6, 8, 10}) {
    SCOPED_TRACE(key);
    EXPECT_NE(pool->GetObject(static_cast<Key>(key)), nullptr);
  }
  auto grenade = engine::RigLoader::Get("rigs/match/junkrat_grenade");
  ASSERT_NE(grenade, nullptr);
  EXPECT_NE(grenade->FindAnimation("Junkrat_boom"), nullptr);
  ASSERT_NE(grenade->FindAnimation("Junkrat_boom2"), nullptr);
  // The burst hurts for as long as it plays.
  EXPECT_NEAR(grenade->FindAnimation("Junkrat_boom2")->duration, JunkratBullet::kBurstSeconds, 0.01);
  auto turret = engine::RigLoader::Get("rigs/match/junkrat_turret");
  ASSERT_NE(turret, nullptr);
  EXPECT_NE(turret->FindAnimation("Junkrat_tower_hit_01"), nullptr);
  // FindBone gives an index, and 0 is a valid one, hence the comparison with 0.
  EXPECT_GE(turret->FindBone("gun_tip"), 0);
  EXPECT_GE(turret->FindBone("gun_target"), 0);
  auto hero = engine::RigLoader::Get("rigs/heroes/junkrat");
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(hero->FindAnimation("skill_02"), nullptr);
  // The throw must fall inside the pose, or the grenades would leave after it had ended.
  EXPECT_GT(hero->FindAnimation("skill_02")->duration, JunkratController::kThrowSeconds);
  ASSERT_NE(hero->FindAnimation("skill_03"), nullptr);
  EXPECT_NEAR(hero->FindAnimation("skill_03")->duration, JunkratController::kSetUpSeconds, 0.1);
}

}  // namespace
