// A peer's hero on this screen: smoothing between received positions, the
// actions and states of its snapshots, and what the server's status list
// shows on it (stuns, jump locks, death), with its spawn armour.
#include "match/character/other_player_ctrl.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "match/world/hero_factory.h"

#include "match/character/replica_fixture.h"

namespace {

using namespace Ravok::Controller;
using Key = EnumDefine::ObjectName;
using ACTION = BaseCharacters::ACTION;
using STATE = BaseCharacters::STATE;
using Queue = std::deque<OtherPlayerCtrl::QueueAction>;

// Interpolate works on the caller's queue and starts from the hero's current place, not from the
// older entry. At 120 ms between arrivals at 100 and 140 it covers half the way from x = 0 to 3
// and gives 1.5, where a blend of the two entries would give 2. An entry is dropped once render
// time reaches its successor, so the last one always stays.
TEST(ReplicaPath, ClosesTheGapFromWhereItIsAndDropsWhatIsPast) {
  struct Case {
    const char* name;
    Queue queue;
    engine::Vec2 at;
    double render_ms;
    engine::Vec2 expected;
    size_t left;
  };
  // In the row with several passed, 130 ms completes the moves to x = 2 and x = 3 and drops two
  // entries. Half of the 20 ms up to the arrival at 140 is then gone, so the result is 3 + (5 - 3)
  // / 2 = 4. The last row has a span of zero between its arrivals: the hero goes straight to the
  // newer place instead of dividing by zero, and both entries stay because 99 is still before 100.
  const Case cases[] = {
      {"one entry moves nothing", {{{5, 5}, 100}}, {0, 0}, 500, {0, 0}, 1},
      {"at the second arrival", {{{1, 0}, 100}, {{2, 0}, 130}}, {1, 0}, 130, {2, 0}, 1},
      {"halfway, from the current place", {{{1, 0}, 100}, {{3, 0}, 140}}, {0, 0}, 120, {1.5f, 0}, 2},
      {"before the first arrival", {{{1, 0}, 100}, {{3, 0}, 140}}, {0, 0}, 90, {0, 0}, 2},
      {"several passed in one frame",
       {{{1, 0}, 100}, {{2, 0}, 110}, {{3, 0}, 120}, {{5, 0}, 140}},
       {0, 0},
       130,
       {4, 0},
       2},
      {"two in the same millisecond", {{{1, 0}, 100}, {{3, 0}, 100}}, {0, 0}, 99, {3, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy, because Interpolate removes entries and the table is const.
    Queue queue = c.queue;
    engine::Vec2 moved = OtherPlayerCtrl::Interpolate(queue, c.at, c.render_ms);
    EXPECT_NEAR(moved.x, c.expected.x, 1e-5);
    EXPECT_NEAR(moved.y, c.expected.y, 1e-5);
    EXPECT_EQ(queue.size(), c.left);
  }
}

class ReplicaTest : public testing_support::ReplicaFixture {
 protected:
  // The pool fills over several frames, so the constructor steps until it is done; an effect asked
  // for earlier might find nothing to show. The hero is registered with neither a local nor a
  // remote builder, which leaves the plain replica set on the next line to build actor 7.
  ReplicaTest() {
    while (!general_->SpawnPoolDone()) Step();
    HeroFactory::Register(EnumDefine::CHARACTER::ZIDO, {.local = {}, .remote = {}});
    HeroFactory::SetPlainReplica([](engine::Node& body) { return MakeEntity<OtherPlayerCtrl>(body); });
    replica_ = Hero<OtherPlayerCtrl>(7);
    // Hero is a dynamic_cast, so a replica of another type would be null here.
    body_ = &replica_->SceneObject();
  }
  static CharactersRequest Snapshot(float x, float y, ACTION action = ACTION::NONE,
                                    STATE state = STATE::MOVE) {
    CharactersRequest snapshot;
    snapshot.State = static_cast<uint8_t>(state);
    snapshot.Action = static_cast<uint8_t>(action);
    snapshot.Position = {x, y, 0};
    snapshot.Velocity = {5, 0, 0};
    snapshot.Direction = {1, 0, 0};
    return snapshot;
  }
  static GameProtocol::GAM::PlayerUpdate Status(int16_t hp, uint8_t status = 0, float seconds = 0,
                                                uint8_t pickup = 0) {
    GameProtocol::GAM::PlayerUpdate record;
    record.RemainHp = hp;
    record.CharacterStatus = status;
    record.TimeEffect = seconds;
    record.PickupItemTypes = pickup;
    return record;
  }
  // Counts the objects with this key that are in play. ActiveSelf reads a node's own flag, and the
  // pool's originals keep theirs set under the inactive Templates node, so they have to be left
  // out by their parent's name.
  size_t Out(Key key) const {
    size_t out = 0;
    for (engine::Node* node : scene_->Root().Descendants())
      if (auto* object = node->GetComponent<BaseObject>(); object && object->ObjectName == key &&
                                                           node->ActiveSelf() && node->Parent() &&
                                                           node->Parent()->Name() != "Templates")
        ++out;
    return out;
  }
  OtherPlayerCtrl* replica_ = nullptr;
  engine::Node* body_ = nullptr;
};

TEST_F(ReplicaTest, SetUpAsAnAllyOrAnOpponentWithoutGravityAndWithItsSpawnArmour) {
  EXPECT_EQ(body_->Tag(), "OtherPlayer");
  // The template asks for gravity 3; the replica clears it, since its height comes from the
  // snapshots.
  EXPECT_EQ(body_->GetComponent<engine::RigidBody>()->GravityScale(), 0);
  // The second argument is the team the hero is compared with: team 2 against 1 is an opponent on
  // layer 10, and team 1 against 1 below is an ally on layer 9.
  replica_->SetupCharacter(Record(2, 3, 1), 1);
  EXPECT_FALSE(replica_->Ally());
  EXPECT_EQ(body_->Layer(), 10);
  EXPECT_EQ(replica_->HealthBar()->SpriteName(), "bars/foe");
  EXPECT_EQ(Out(Key::ARMOR_PROTECTED), 1U);
  for (int i = 0; i < 200; ++i) Step(0.02);  // 4 s
  EXPECT_EQ(Out(Key::ARMOR_PROTECTED), 0U);

  EXPECT_EQ(replica_->Pet(), nullptr);

  auto* ally = Hero<OtherPlayerCtrl>(8);
  auto with_unknown_pet = Record(1);
  with_unknown_pet.Pet.PetId = 9;  // no such pet: the hero goes without
  ally->SetupCharacter(with_unknown_pet, 1);
  EXPECT_EQ(ally->Pet(), nullptr);
  EXPECT_EQ(static_cast<int>(ally->PetId()), 0);
  EXPECT_TRUE(ally->Ally());
  EXPECT_EQ(ally->HealthBar()->SpriteName(), "bars/ally") << "an ally's bar from its first set-up";
  engine::Node& friendly = ally->SceneObject();
  EXPECT_EQ(friendly.Layer(), 9);
  friendly.Destroy();  // its armour's routine ends with it, quietly
  for (int i = 0; i < 200; ++i) Step(0.02);
}

// A single entry gives no span to move along, so the hero waits at the origin for a second one.
TEST_F(ReplicaTest, StaysPutOnOneSnapshotThenFollowsAFrameBehindTheArrivals) {
  replica_->SetupCharacter(Record(2), 1);
  replica_->UpdateEntity(Snapshot(1, 0));
  for (int i = 0; i < 5; ++i) Step(0.016);
  EXPECT_EQ(body_->WorldPosition(), (engine::Vec2{0, 0}));
  Step(0.014);
  replica_->UpdateEntity(Snapshot(2, 0));  // 30 ms after the first
  // Positions are drawn one frame late. This 16 ms step puts render time exactly on the second
  // arrival, so the hero stands at x = 2 and the first entry is dropped.
  Step(0.016);
  EXPECT_EQ(body_->WorldPosition(), (engine::Vec2{2, 0}));
  EXPECT_EQ(replica_->QueuedPositions(), 1U);
}

TEST_F(ReplicaTest, AJumpPuffsOnceAndAFallMakesTheBodyATriggerForGood) {
  replica_->SetupCharacter(Record(2), 1);
  replica_->UpdateEntity(Snapshot(0, 0, ACTION::JUMP, STATE::MOVE));
  EXPECT_EQ(Out(Key::JUMP_EFFECT), 1U);
  replica_->UpdateEntity(Snapshot(0, 0.5F, ACTION::NONE, STATE::MOVE));
  EXPECT_EQ(Out(Key::JUMP_EFFECT), 1U);
  // Half a second is enough for the puff to go back to the pool.
  Step(0.5);
  EXPECT_EQ(Out(Key::JUMP_EFFECT), 0U);
  replica_->UpdateEntity(Snapshot(0, 0, ACTION::FALLING, STATE::MOVE));
  // The fall is over in this snapshot, yet the box stays a trigger: nothing in a later action or
  // state turns it solid again.
  replica_->UpdateEntity(Snapshot(0, -1, ACTION::NONE, STATE::IDLE));
  EXPECT_TRUE(replica_->Box()->IsTrigger());
}

// The local hero's body meets an opponent's replica; a bump must not send
// the replica, which has no gravity of its own, drifting off where its
// player never went.
TEST_F(ReplicaTest, ABumpByTheLocalHeroLeavesItWhereItsSnapshotsPutIt) {
  replica_->SetupCharacter(Record(2), 1);
  // Two snapshots at the same place, 30 ms apart, give the replica a span that holds it at the
  // origin before the bump.
  replica_->UpdateEntity(Snapshot(0, 0, ACTION::NONE, STATE::NONE));
  Step(0.03);
  replica_->UpdateEntity(Snapshot(0, 0, ACTION::NONE, STATE::NONE));
  Step(0.02);
  engine::Node& local = AddNode("Local");
  local.SetLayer(9);
  local.SetWorldPosition({-1.5f, 0.5f});
  auto& body = local.AddComponent<engine::RigidBody>();
  body.SetGravityScale(0);
  auto& box = local.AddComponent<engine::BoxCollider>();
  box.SetSize({0.8f, 1.5f});
  box.SetOffset({0, 0.75f});
  Step(0.02);
  // The boxes are 0.8 wide, so 0.7 lies between their edges and a speed of 6 closes it in about
  // 0.12 s. The remaining steps of the second would show any drift the contact had caused.
  body.SetVelocity({6, -2});
  for (int i = 0; i < 60; ++i) Step(1.0 / 60);
  EXPECT_NEAR(body_->WorldPosition().x, 0, 0.01f);
  EXPECT_NEAR(body_->WorldPosition().y, 0, 0.01f);
}

TEST_F(ReplicaTest, AStunFreezesItUntilItsCountdownEndsAndAJumpLockShowsOneWarning) {
  replica_->SetupCharacter(Record(2), 1);
  // The template's countdown frame starts inactive, so finding it active below means that the stun
  // has shown it.
  engine::Node& frame = *body_->Find("CountDownControl");
  replica_->UpdateCharacters(Status(300, 5, 2));
  EXPECT_EQ(replica_->Anim()->Skeletion()->GetSkeleton().TimeScale(), 0);
  EXPECT_TRUE(frame.ActiveSelf());
  replica_->UpdateCharacters(Status(300, 5, 2));  // the same status again starts nothing
  // 90 steps of 0.02 s are 1.8 s of the stun's 2 s. The bar's scale is the share still to run, 0.2
  // / 2 = 0.1, and the skeleton is still frozen.
  for (int i = 0; i < 90; ++i) Step(0.02);
  EXPECT_NEAR(replica_->CountDownBar()->Scale().x, 0.1F, 0.02F);
  EXPECT_EQ(replica_->Anim()->Skeletion()->GetSkeleton().TimeScale(), 0);
  // Another 0.3 s makes 2.1 s, just past the end, when the animation runs again and the frame is
  // hidden.
  for (int i = 0; i < 15; ++i) Step(0.02);
  EXPECT_EQ(replica_->Anim()->Skeletion()->GetSkeleton().TimeScale(), 1);
  EXPECT_FALSE(frame.ActiveSelf());

  replica_->UpdateCharacters(Status(300, 0, 0, OtherPlayerCtrl::kJumpLock));
  // A status list can repeat a lock that is already shown; a second warning would be left over
  // when the lock ends.
  replica_->UpdateCharacters(Status(300, 0, 0, OtherPlayerCtrl::kJumpLock));
  EXPECT_EQ(Out(Key::WARNING_LOCK_JUMP), 1U);
  ASSERT_TRUE(replica_->JumpLockShown());
  replica_->UpdateCharacters(Status(300, 0, 0, OtherPlayerCtrl::kJumpLockOver));
  EXPECT_EQ(Out(Key::WARNING_LOCK_JUMP), 0U);
  EXPECT_FALSE(replica_->JumpLockShown());
}

TEST_F(ReplicaTest, DeathBurstsMovesItBelowTheMapAndResetsItsBody) {
  replica_->SetupCharacter(Record(2, 4, 2), 1);
  replica_->UpdateCharacters(Status(120, 0, 0, OtherPlayerCtrl::kJumpLock));
  // This record has no health left and also carries a stun. Death wins: the burst plays and the
  // hero goes to y = -15, out of sight.
  replica_->UpdateCharacters(Status(0, 5, 2));
  EXPECT_EQ(Out(Key::PLAYER_DEAD_EFFECT), 1U);
  EXPECT_FLOAT_EQ(body_->WorldPosition().y, -15);
  // The bar is back at the template's full width of 1.76, ready for the hero's return, although
  // the last health received was 0.
  EXPECT_FLOAT_EQ(replica_->HealthBar()->Size().x, 1.76F);
  EXPECT_FALSE(replica_->JumpLockShown());
  // Back with the next snapshots.
  replica_->UpdateEntity(Snapshot(4, 2));
  Step(0.02);
  // One snapshot alone would leave the hero below the map; the second gives the path its span and
  // brings it to (4, 2).
  replica_->UpdateEntity(Snapshot(4, 2));
  Step(0.02);
  EXPECT_EQ(body_->WorldPosition(), (engine::Vec2{4, 2}));
}

}  // namespace
