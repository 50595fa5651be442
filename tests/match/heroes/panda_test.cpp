// Panda on the shared blocks: the hook tied to his arm, what it catches
// and drags, the rolling bomb that explodes once, and the skill sticks.
#include <gtest/gtest.h>

#include "engine/anim/skeleton_renderer.h"
#include "engine/scene/world_pose.h"
#include "match/heroes/common/match_sound.h"
#include "match/heroes/hero_scene_fixture.h"
#include "match/heroes/panda/panda_controller.h"
#include "match/heroes/panda/panda_gun.h"
#include "match/heroes/panda/panda_replayer.h"

namespace {

using namespace Ravok::Controller;
using ACTION = BaseCharacters::ACTION;
using SKILL = EnumDefine::SKILL;

// The templates are built by hand because the tests depend on their shape: which node holds the
// listener, and which child comes first.
class Panda : public testing_support::HeroSceneFixture {
 protected:
  Panda()
      : HeroSceneFixture(CHARACTER::PANDA, {"t2_hit1a", "t2_hit1b", "t2_hit2", "move", "expl"},
                         {"gun_tip_moc"}) {
    Bullet(Key::BULLET_NORMAL, 3);
    // The listener and body sit on the root while the trigger is on the head, so the tests deliver
    // contacts to the root. The body is kinematic because the tether sets the hook's position
    // itself.
    engine::Node& hook = Template(Key::BULLET_SKILL_A, 2);
    hook.AddComponent<engine::RigidBody>().SetType(engine::RigidBody::Type::Kinematic);
    hook.AddComponent<CollisionListener>();
    hook.AddChild("Head").AddComponent<engine::BoxCollider>().SetTrigger(true);
    hook.AddChild("Line").AddComponent<engine::SpriteRenderer>();
    engine::Node& bomb = Bullet(Key::BULLET_SKILL_B, 2);
    bomb.GetComponent<engine::RigidBody>()->SetType(engine::RigidBody::Type::Dynamic);  // it falls
    // Must stay the bomb's first child, since the tests reach its skeleton through Child(0). The
    // clips "move" and "expl" it plays are the ones passed to the constructor.
    bomb.AddChild("look").AddComponent<engine::SkeletonRenderer>().SetRig("rigs/little");
    Effect(Key::IMPACT_NORMAL);
    Template(Key::MARK_SKILL_A, 2).AddChild("arrow");
    // Comes last, because the pool is filled from the templates made above.
    FillPool<PandaPools>();
  }
  // Offline by default, where a struck "Enemy" can be caught. Gravity is off so that he, and with
  // him the arm the hook is tied to, stays in place.
  PandaController* Local(bool offline = true) {
    auto* panda = Made<PandaController>(1, true);
    panda->SetSnapshotSender([](const CharactersRequest&) {});
    auto record = HeroRecord(1);
    record.IsOfflineMode = offline;
    record.GunProperties.SkillABullet = PropertiesBullet(10, 5, 0, 5);  // 10 a second, out to 5
    record.GunProperties.SkillABullet.Damage = 35;
    panda->SetupCharacter(record, 1);
    if (panda->Body()) panda->Body()->SetGravityScale(0);
    return panda;
  }
  // Searches the world's entities, not the pool, and gives the first hook found or null. The world
  // holds the entity, so a pointer from here must not be used once that hook has ended.
  PandaBullet* Hook() const {
    for (const auto& entity : world_->Entities())
      if (auto* bullet = dynamic_cast<PandaBullet*>(entity.get());
          bullet && bullet->BulletType == BaseBullets::BULLET::SKILL_A)
        return bullet;
    return nullptr;
  }
  // Frames of 0.02 s until the hook has ended.
  int UntilHookEnds(int limit = 200) {
    // The result is at least 1 when the hook ends and -1 after the limit, 200 frames or 4 s, so
    // callers test for a value above 0.
    for (int frame = 1; frame <= limit; ++frame) {
      Step(0.02);
      if (!Hook()) return frame;
    }
    return -1;
  }
};

TEST_F(Panda, TheHookStickShowsItsRangeThrowsAfterAMomentAndTiesTheHookToHisArm) {
  PandaController* panda = Local();
  panda->OnStartPressSkill(SKILL::SKILL_A);
  ASSERT_NE(panda->MarkShown(), nullptr);
  // The mark is scaled by range: 5 / 1.25 = 4.
  EXPECT_NEAR(panda->MarkShown()->Scale().x, 5 / 1.25F, 1e-4);
  panda->OnDragSkill(SKILL::SKILL_A, {0.8f, 0.6f});
  panda->OnActionSkill(SKILL::SKILL_A);
  EXPECT_EQ(panda->MarkShown(), nullptr);
  EXPECT_EQ(panda->MyAction, ACTION::SKILL1);
  Step(0.02);
  // With the step before, 15 frames or 0.3 s. Three more make 0.36 s, so the throw must fall
  // between the two.
  for (int i = 0; i < 14; ++i) Step(0.02);
  EXPECT_EQ(Hook(), nullptr);  // 0.3 s: still winding up
  for (int i = 0; i < 3; ++i) Step(0.02);
  PandaBullet* hook = Hook();
  ASSERT_NE(hook, nullptr);
  engine::Vec2 heading = engine::WorldRight(hook->SceneObject());
  EXPECT_NEAR(heading.y / heading.x, 0.75f, 1e-3);  // along the stick
  Step(0.02);
  // The hook's root stays on the arm's bone, whatever the heading; it is the reach that grows.
  EXPECT_EQ(hook->SceneObject().WorldPosition(), panda->Anim()->GunTipPoint(PandaBullet::kAnchorBone));
  // Nothing met: out to 5 at 10 a second, back at 20, about 0.75 s in all.
  int frames = UntilHookEnds();
  // 0.5 s out and 0.25 s back are about 37 frames. The bounds leave room for the frames already
  // stepped and for ending a little short of the arm.
  EXPECT_GE(frames, 30);
  EXPECT_LE(frames, 42);
}

TEST_F(Panda, TheHookDragsAnEnemyItStrikesAndLetsGoOfOneThatItsOwnDamageEnds) {
  PandaController* panda = Local();
  // Calling the gun directly skips the wind-up, so the hook exists at once.
  panda->Guns()->DoSkillA({0, 1}, {1, 0}, *panda->Anim());
  PandaBullet* hook = Hook();
  ASSERT_NE(hook, nullptr);
  for (int i = 0; i < 10; ++i) Step(0.02);
  // Far from the hook on purpose: Meet delivers the contact by hand, so no real overlap adds a
  // second one. The next frame must bring the enemy all the way to the hook.
  Dummy& enemy = AddDummy("Enemy", {30, 30});
  Meet(hook->SceneObject(), enemy);
  EXPECT_FLOAT_EQ(enemy.taken, 35);
  EXPECT_EQ(enemy.locked, 1);
  EXPECT_FALSE(hook->Tether().GoingOut());
  ASSERT_EQ(hook->Tether().Caught(), enemy.node);
  Step(0.02);
  EXPECT_EQ(enemy.node->WorldPosition(), hook->Tether().Hook()->WorldPosition());
  EXPECT_GT(UntilHookEnds(), 0);
  engine::Vec2 arm = panda->Anim()->GunTipPoint(PandaBullet::kAnchorBone);
  EXPECT_LT((enemy.node->WorldPosition() - arm).Length(), TetherMotion::kEndDistance + 0.05f);

  // An enemy that the hook's own blow ends is destroyed in the contact.
  enemy.node->SetWorldPosition({50, 50});  // out of the next hook's way
  Step(0.02);
  panda->Guns()->DoSkillA({0, 1}, {1, 0}, *panda->Anim());
  // Fetched again, as the first hook's entity has ended.
  hook = Hook();
  Step(0.02);
  Dummy& frail = AddDummy("Enemy", {30, -30});
  // Replaces the damage handler with one that destroys the node during the blow, so the hook must
  // not hold on to the node after dealing its damage.
  frail.node->GetComponent<CollisionEvents>()->SetEventCollision(
      [node = frail.node](float) { node->DestroyNow(); }, {});
  Meet(hook->SceneObject(), frail);
  EXPECT_EQ(hook->Tether().Caught(), nullptr);
  EXPECT_GT(UntilHookEnds(), 0);  // it comes home as usual
}

TEST_F(Panda, OnlineHisHookTurnsBackFromAReplicaButAnOpponentsHookDragsAndLocksTheLocalPlayer) {
  PandaController* panda = Local(false);
  panda->Guns()->DoSkillA({0, 1}, {1, 0}, *panda->Anim());
  Step(0.02);
  Dummy& replica = AddDummy("OtherPlayer", {30, 30});
  // Online, the hit on a replica only turns the hook back: nothing is caught and nothing is
  // locked.
  Meet(Hook()->SceneObject(), replica);
  EXPECT_FALSE(Hook()->Tether().GoingOut());
  EXPECT_EQ(Hook()->Tether().Caught(), nullptr);
  EXPECT_EQ(replica.locked, 0);
  // The first hook has to be gone, because Hook() returns the first one it finds and the checks
  // below mean the opponent's.
  UntilHookEnds();

  PandaGun theirs(HeroRecord(2).GunProperties, kBulletEnemy);
  // Panda's own rig merely serves as the arm here; what makes the hook an opponent's is the layer
  // given to the gun.
  theirs.DoSkillA({6, 1}, {-1, 0}, *panda->Anim());
  Step(0.02);
  Dummy& me = AddDummy("Player", {30, 30});
  Meet(Hook()->SceneObject(), me);
  EXPECT_EQ(Hook()->Tether().Caught(), me.node);
  EXPECT_EQ(me.locked, 1);
}

TEST_F(Panda, TheBombRollsExplodesOnceOnItsFirstPlayerAndEndsWhenTheBlastHasPlayed) {
  int blasts = 0;
  // The listener holds a reference to a local count, so it is taken off again at the end of the
  // test.
  SetMatchSoundListener([&blasts](EnumDefine::LobbySound sound) {
    blasts += sound == EnumDefine::LobbySound::JINX_BOMB_EXPLOSION;
  });
  PandaGun gun(HeroRecord(1).GunProperties, kBulletPlayer);
  gun.DoSkillB({0, 1}, {1, 0});
  auto bombs = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(bombs.size(), 1U);
  engine::Node& bomb = *bombs[0];
  EXPECT_FLOAT_EQ(bomb.GetComponent<engine::RigidBody>()->GravityScale(), 1);
  // Still usable after the bomb ends, because its node goes back to the pool and is not destroyed.
  auto& skeleton = bomb.Child(0).GetComponent<engine::SkeletonRenderer>()->GetSkeleton();
  EXPECT_EQ(skeleton.CurrentName(0), "move");
  Step(0.02);
  EXPECT_GT(bomb.WorldPosition().x, 0);

  Meet(bomb, AddDummy("HardPlatform", {30, 30}));  // the ground does not set it off
  EXPECT_EQ(skeleton.Current(1), nullptr);
  EXPECT_EQ(blasts, 0);

  Dummy& first = AddDummy("OtherPlayer", {30, 30});
  Dummy& second = AddDummy("Enemy", {30, 30});
  Meet(bomb, first);
  // No frame passes between the two contacts, so the bomb must note its blast in the first contact
  // itself, not in a later step.
  Meet(bomb, second);  // at once: no second blast
  EXPECT_EQ(skeleton.CurrentName(1), "expl");
  EXPECT_EQ(blasts, 1);
  float x = bomb.WorldPosition().x;
  Step(0.02);
  EXPECT_NEAR(bomb.WorldPosition().x, x, 1e-4);  // stopped
  EXPECT_FLOAT_EQ(second.taken, 45);             // but still hurts on a touch
  // 0.3 s more for the blast to play out. The entity then leaves the world and both copies of the
  // bomb are queued again.
  for (int i = 0; i < 15; ++i) Step(0.02);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_B).empty());
  EXPECT_EQ(world_->EntityCount(), 0U);
  EXPECT_EQ(pool_->Queued(Key::BULLET_SKILL_B), 2U);
  EXPECT_EQ(skeleton.Current(1), nullptr);  // the blast's track is cleared for the next bomb
  SetMatchSoundListener({});
}

TEST_F(Panda, ABombOverAGapFallsAndEndsBelowTheMapWithoutABlast) {
  PandaGun gun(HeroRecord(1).GunProperties, kBulletPlayer);
  // Starts just above the height at which a roll is over; the motion's own test has it over at
  // -10.5. With no floor here, the dynamic body soon falls past it.
  gun.DoSkillB({0, -9.8f}, {1, 0});
  auto bombs = Out(Key::BULLET_SKILL_B);
  ASSERT_EQ(bombs.size(), 1U);
  auto& skeleton = bombs[0]->Child(0).GetComponent<engine::SkeletonRenderer>()->GetSkeleton();
  for (int i = 0; i < 30 && !Out(Key::BULLET_SKILL_B).empty(); ++i) Step(0.02);
  EXPECT_TRUE(Out(Key::BULLET_SKILL_B).empty());
  EXPECT_EQ(skeleton.Current(1), nullptr);
}

TEST_F(Panda, APeersHookLeavesTheReplicasHandAlongTheReceivedDirection) {
  auto* peer = Made<PandaReplayer>(2, false);
  ASSERT_NE(peer, nullptr);
  peer->SetupCharacter(HeroRecord(2, 4, 0), 1);
  CharactersRequest cast;
  cast.State = 1;
  cast.Action = static_cast<uint8_t>(ACTION::SKILL1);
  cast.Position = {4, 0, 0};
  // Straight up and of length 2: the hook's heading must come from this direction, not from the
  // replica's facing, and its length must not matter.
  cast.DirectSkill = {0, 2, 0};
  peer->UpdateEntity(cast);
  EXPECT_EQ(Hook(), nullptr);
  // 0.34 s, past the same wind-up as the local throw, which is why no hook was out right after the
  // snapshot.
  for (int i = 0; i < 17; ++i) Step(0.02);
  PandaBullet* hook = Hook();
  ASSERT_NE(hook, nullptr);
  EXPECT_EQ(hook->SceneObject().Layer(), kBulletEnemy);
  EXPECT_NEAR(engine::WorldRight(hook->SceneObject()).y, 1, 1e-4);
}

}  // namespace
