// The server's match on its own, against a recording outbox, on the shipped
// one-against-one map: two archers on the left ground (y = -5) where the
// tests place them with snapshots. Each test reads what the clients would
// hear: status lists, item updates, kill and player pushes.
#include "server/match/match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "protocol/gam/gam_messages.h"
#include "server/match/damage_rule.h"
#include "server/match/recording_outbox.h"

namespace {

using GameProtocol::GAM::PlayerUpdate;
using Ravok::Controller::CharactersRequest;
using server::match::Match;
using server::match::MatchRules;

using server_test::Heard;
using server_test::RecordingOutbox;

// Actor numbers follow the order of the entrants, counted from 1.
constexpr std::int32_t kAnn = 1, kBob = 2;
constexpr float kGround = -5;

class MatchTest : public ::testing::Test {
 protected:
  // Each test starts in a match without pets in which the spawn protection is over. Tests that
  // need another hero, pet or warm-up call Restart again and get a fresh match.
  MatchTest() { Restart(0); }

  // A new match in which Ann brings `ann_pet` and Bob plays `bob_hero`; both
  // stand ready, by default past the spawn protection.
  void Restart(std::int16_t ann_pet, std::uint8_t bob_hero = 0, double warm_up = 3.1) {
    std::vector<server::match::Entrant> entrants{{101, "Ann", 0, 0, 1, ann_pet},
                                                 {102, "Bob", bob_hero, 1, 2, 0}};
    match_ = std::make_unique<Match>(
        server::match::MapGeometry::Load(std::string(QC_SOURCE_ASSETS) + "/maps/Map1v1.tmj"), entrants,
        MatchRules{}, 7, outbox_);
    // Both clients arrive before the clock moves. The first flag waits for them, so it is placed
    // at the start of the warm-up, and the flag tests below count its lock from there.
    match_->Arrive(kAnn);
    match_->Arrive(kBob);
    Stand(kAnn, -18);
    Stand(kBob, -14);
    match_->Advance(warm_up);
    // What was said while arriving and warming up is dropped, so the counts in the tests start at
    // zero.
    outbox_.heard.clear();
  }

  static CharactersRequest At(float x, float y, std::uint8_t state = 2) {
    CharactersRequest snapshot;
    snapshot.State = state;
    snapshot.Position = {x, y, 0};
    return snapshot;
  }
  void Stand(std::int32_t actor, float x, float y = kGround) { match_->Snapshot(actor, At(x, y)); }
  // `actor` at its place does `action` aimed along `aim` from one unit above its feet.
  void Act(std::int32_t actor, std::uint8_t action, TarvicHive::Model::Vector aim) {
    // The action is sent from where the server has the fighter now, so acting does not move him.
    // Call Stand first to act from another place.
    const Match::Fighter* fighter = match_->Find(actor);
    CharactersRequest snapshot = At(fighter->feet.x, fighter->feet.y, 1);
    snapshot.Action = action;
    // One unit above the feet puts a level shot at body height, clear of flat ground. It also
    // passes over anything lower than one unit, which the box test has to allow for.
    snapshot.FirePoint = {fighter->feet.x, fighter->feet.y + 1, 0};
    // Shots and skills read their aim from different fields; filling both lets one helper serve
    // every action.
    snapshot.Direction = snapshot.DirectSkill = aim;
    match_->Snapshot(actor, snapshot);
  }
  // The status records about `actor` that Ann's client heard, in order.
  std::vector<PlayerUpdate> RecordsOf(std::int32_t actor) const {
    std::vector<PlayerUpdate> records;
    for (const Heard& heard : outbox_.heard) {
      // Only the copy sent to Ann is read, so a record that went to both clients is not counted
      // twice. While Ann is away, the result is empty whatever happens to the others.
      if (heard.actor != kAnn || heard.code != 93) continue;
      // `value_or` hands back a vector of its own, which the loop keeps alive after the temporary
      // push is gone. A push without players adds nothing.
      for (const PlayerUpdate& record :
           GameProtocol::GAM::GAM20_Push(heard.table).Players.value_or(std::vector<PlayerUpdate>{}))
        if (record.CharacterID == actor) records.push_back(record);
    }
    return records;
  }
  // The matches are copied out, so the result stays usable after the outbox is cleared or grows.
  std::vector<Heard> HeardBy(std::int32_t actor, std::uint8_t code) const {
    std::vector<Heard> found;
    for (const Heard& heard : outbox_.heard)
      if (heard.actor == actor && heard.code == code) found.push_back(heard);
    return found;
  }

  // The match writes into this outbox, so it is declared first: members are destroyed in reverse
  // order, and the match goes before the outbox it speaks to.
  RecordingOutbox outbox_;
  std::unique_ptr<Match> match_;
};

TEST_F(MatchTest, AShotTakesHitPointsThroughDefenceAndPushesOnce) {
  Act(kAnn, 1, {1, 0, 0});
  match_->Advance(0.5);
  std::vector<PlayerUpdate> records = RecordsOf(kBob);
  ASSERT_EQ(records.size(), 1u);
  // 48 against defence 18: 48 * 48 / 66 = 34.9.
  EXPECT_EQ(records[0].RemainHp, 320 - 35);
  EXPECT_FLOAT_EQ(records[0].Force, 7.5f);
  EXPECT_FLOAT_EQ(records[0].Direction.X, 1);
  EXPECT_FLOAT_EQ(records[0].Speed, 6);
  EXPECT_FLOAT_EQ(records[0].Jump, 15);
  // A shot sooner than the interval allows is not fired; a later one is, with its own push.
  Act(kAnn, 1, {1, 0, 0});
  match_->Advance(0.5);
  Act(kAnn, 1, {1, 0, 0});
  match_->Advance(0.5);
  records = RecordsOf(kBob);
  // All three shots, half a second apart, were fired and landed, with one record for each: 320 - 3
  // * 35 = 215 hit points are left.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].RemainHp, 320 - 3 * 35);
}

TEST_F(MatchTest, SpawnProtectionAndAGuardStanceStopHits) {
  // The first round shoots half a second after the start, inside the spawn protection. The second
  // starts past it, so there only the guard stance of hero 6 can stop the arrow.
  for (auto [bob_hero, warm_up] : {std::pair<std::uint8_t, double>{0, 0.5}, {6, 3.1}}) {
    Restart(0, bob_hero, warm_up);
    if (bob_hero == 6) Act(kBob, 3, {-1, 0, 0});  // two seconds in which nothing hurts him
    Act(kAnn, 1, {1, 0, 0});
    match_->Advance(0.5);
    EXPECT_TRUE(RecordsOf(kBob).empty()) << "hero " << int(bob_hero);
    // Now 3.5 s have passed since the first round's start, and 3 s since the stance in the second.
    // The same shot from the same place must hit, which also shows that the earlier one was
    // stopped and had not simply missed.
    match_->Advance(2.5);
    Act(kAnn, 1, {1, 0, 0});
    match_->Advance(0.5);
    EXPECT_EQ(RecordsOf(kBob).size(), 1u) << "hero " << int(bob_hero) << " unprotected again";
  }
}

TEST_F(MatchTest, ShotsThatMissOrMeetGroundHurtNobody) {
  Act(kAnn, 1, {-1, 0, 0});  // away from Bob
  Act(kBob, 1, {0, -1, 0});  // into the ground
  match_->Advance(1.5);
  // Bob's arrow starts inside his own body and flies down through it, so his empty list also shows
  // that a shot does not hurt the one who fired it.
  EXPECT_TRUE(RecordsOf(kBob).empty());
  EXPECT_TRUE(RecordsOf(kAnn).empty());
}

TEST_F(MatchTest, TheArchersFanHitsWithAllThreeArrowsUpClose) {
  // At two units the three arrows have not yet spread far enough apart for one to pass him.
  Stand(kBob, -16);
  Act(kAnn, 3, {1, 0, 0});
  match_->Advance(0.5);
  // An arrow of the fan carries 0.8 of the shot's damage: 38.4 against defence 18 is 38.4 * 38.4 /
  // 56.4 = 26.1, so 26. Three of them leave 320 - 78 = 242.
  std::int32_t arrow = server::match::HitDamage(48 * 0.8f, 18, 0);
  ASSERT_FALSE(RecordsOf(kBob).empty());
  // The last record is read because the three hits may be told in one list or in several; the
  // total is what counts.
  EXPECT_EQ(RecordsOf(kBob).back().RemainHp, 320 - 3 * arrow);
}

TEST_F(MatchTest, TheChargedArrowFliesHalfASecondLateAndFreezes) {
  Act(kAnn, 4, {1, 0, 0});
  match_->Advance(0.4);
  EXPECT_TRUE(RecordsOf(kBob).empty()) << "still charging";
  match_->Advance(0.6);
  std::vector<PlayerUpdate> records = RecordsOf(kBob);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].CharacterStatus, 5);
  EXPECT_EQ(records[0].StatusByCharType, 0) << "the freeze effect";
  EXPECT_FLOAT_EQ(records[0].TimeEffect, 2);
  EXPECT_LT(records[0].RemainHp, 320);
  // A second freeze while the client still holds code 5 gets a 0 before it.
  match_->Advance(9);
  outbox_.heard.clear();
  Act(kAnn, 4, {1, 0, 0});
  match_->Advance(1);
  records = RecordsOf(kBob);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].CharacterStatus, 0);
  EXPECT_EQ(records[1].CharacterStatus, 5);
  // The sum equals the second force only if the first is 0, so the record that clears the code
  // must not push Bob as well.
  EXPECT_EQ(records[0].Force + records[1].Force, records[1].Force) << "the push comes once";
}

TEST_F(MatchTest, AKillIsToldOnceAndTheRespawnListsOnlyTheRevived) {
  // At 35 a hit, nine hits leave 5 hit points and the tenth kills, so twelve shots leave two to
  // spare. The bound ends the loop if shots stop landing, and the assertion after it then reports
  // the failure.
  for (int shot = 0; shot < 12 && match_->Find(kBob)->alive; ++shot) {
    Act(kAnn, 1, {1, 0, 0});
    match_->Advance(0.4);
    Stand(kBob, -14);  // back in place after each push
  }
  ASSERT_FALSE(match_->Find(kBob)->alive);
  std::vector<Heard> kills = HeardBy(kAnn, 68);
  ASSERT_EQ(kills.size(), 1u);
  GameProtocol::GAM::GAM27_Push kill(kills[0].table);
  EXPECT_EQ(kill.KillerID, kAnn);
  EXPECT_EQ(kill.BeKilledID, kBob);
  EXPECT_EQ(kill.Type, 0);
  EXPECT_EQ(kill.NumKill, 1);
  // The last hit takes more than is left, and the bar ends at 0, not below.
  EXPECT_EQ(RecordsOf(kBob).back().RemainHp, 0);
  // The count is kept to show that a second of the match adds no record about a dead fighter.
  std::size_t records = RecordsOf(kBob).size();
  // The dead are left out of the lists and their snapshots move nobody.
  Stand(kBob, -14, -15);
  match_->Advance(1);
  EXPECT_EQ(RecordsOf(kBob).size(), records);
  EXPECT_EQ(HeardBy(kAnn, 68).size(), 1u) << "no fall counted for the dead";

  // With the second above, 3.1 s or more have passed since the death, enough for the respawn.
  match_->Advance(2.1);
  ASSERT_TRUE(match_->Find(kBob)->alive);
  for (std::int32_t client : {kAnn, kBob}) {
    std::vector<Heard> lists = HeardBy(client, 92);
    ASSERT_EQ(lists.size(), 1u);
    GameProtocol::GameServerOperations::JoinResponse list(lists[0].table);
    // The list is addressed to each client by its own actor number, but both get the same single
    // entry, Bob. An arriving client gets everyone instead, as the test of the returning client
    // shows.
    EXPECT_EQ(list.ActorNr, client);
    ASSERT_EQ(list.PlayerGameInfoes->size(), 1u);
    EXPECT_EQ((*list.PlayerGameInfoes)[0].ActorNbr, kBob);
    EXPECT_EQ((*list.PlayerGameInfoes)[0].HP, 320);
    EXPECT_FLOAT_EQ((*list.PlayerGameInfoes)[0].Position.X, 16) << "the team's spawn point";
  }
  // A snapshot of the dead body still on its way is no second fall.
  Stand(kBob, 16, -15);
  match_->Advance(0.5);
  EXPECT_EQ(HeardBy(kAnn, 68).size(), 1u);
  EXPECT_TRUE(match_->Find(kBob)->alive);
}

TEST_F(MatchTest, AFallAfterAHitIsCreditedToThePusherAndAPlainFallToNobody) {
  Act(kAnn, 1, {1, 0, 0});
  match_->Advance(0.5);
  // A height of -11, six units under the ground, counts as having fallen off the map. The fall is
  // noticed in the next step, not by the snapshot.
  Stand(kBob, -14, -11);
  match_->Advance(0.1);
  // Ann falls in a later step than Bob, which fixes the order of the two kill pushes. She was
  // never hit, so there is nobody to credit: killer 0 and type 2, against type 1 for a push and 0
  // for a shot.
  Stand(kAnn, -18, -11);
  match_->Advance(0.1);
  std::vector<Heard> kills = HeardBy(kAnn, 68);
  ASSERT_EQ(kills.size(), 2u);
  GameProtocol::GAM::GAM27_Push pushed(kills[0].table), fell(kills[1].table);
  EXPECT_EQ(pushed.BeKilledID, kBob);
  EXPECT_EQ(pushed.KillerID, kAnn);
  EXPECT_EQ(pushed.Type, 1);
  EXPECT_EQ(fell.BeKilledID, kAnn);
  EXPECT_EQ(fell.KillerID, 0);
  EXPECT_EQ(fell.Type, 2);
}

TEST_F(MatchTest, PetsFreezeHealProtectAndBringBackTheirOwner) {
  constexpr std::uint8_t kPet = 10;
  // SNOWBALL freezes the nearest opponent, once a cooldown.
  Restart(1);
  Act(kAnn, kPet, {1, 0, 0});
  match_->Advance(0.1);
  // The second use comes a tenth of a second after the first, within the cooldown, and must leave
  // no second record.
  Act(kAnn, kPet, {1, 0, 0});
  match_->Advance(0.1);
  std::vector<PlayerUpdate> bob = RecordsOf(kBob);
  ASSERT_EQ(bob.size(), 1u);
  EXPECT_EQ(bob[0].CharacterStatus, 5);
  EXPECT_EQ(bob[0].StatusByCharType, 0);
  // ANGEL heals its owner, never above the full bar.
  Restart(2);
  // Ann has to lose hit points first, or a full bar would prove nothing. The shot leaves her 285
  // and the heal brings back at least the missing 35.
  Act(kBob, 1, {-1, 0, 0});
  match_->Advance(0.5);
  Act(kAnn, kPet, {1, 0, 0});
  match_->Advance(0.1);
  EXPECT_EQ(RecordsOf(kAnn).back().RemainHp, 320);
  // BOOK protects: Bob's shot does nothing.
  Restart(3);
  // The pet is used before Bob shoots, so the protection is up when the arrow arrives. The empty
  // list also means that protecting sends no status record by itself.
  Act(kAnn, kPet, {1, 0, 0});
  Act(kBob, 1, {-1, 0, 0});
  match_->Advance(0.5);
  EXPECT_TRUE(RecordsOf(kAnn).empty());
  // PHOENIX works only for the dead, and brings them back at once.
  Restart(4);
  // Used while Ann lives, the pet must do nothing, and must not spend its cooldown either, or the
  // use after her death would fail.
  Act(kAnn, kPet, {1, 0, 0});
  Stand(kAnn, -18, -11);
  match_->Advance(0.1);
  ASSERT_FALSE(match_->Find(kAnn)->alive);
  // The snapshot is built by hand because Act sends state 1, and here the state has to be 3, as a
  // dead player's client reports it.
  CharactersRequest dead = At(-18, -15, 3);
  dead.Action = kPet;
  match_->Snapshot(kAnn, dead);
  // There is no Advance in between: the revival takes place while the snapshot is handled.
  EXPECT_TRUE(match_->Find(kAnn)->alive);
  ASSERT_EQ(HeardBy(kBob, 92).size(), 1u);
  EXPECT_EQ(GameProtocol::GameServerOperations::JoinResponse(HeardBy(kBob, 92)[0].table)
                .PlayerGameInfoes->at(0)
                .ActorNbr,
            kAnn);
}

TEST_F(MatchTest, BrokenSnapshotsAreDroppedAndTheMatchGoesOn) {
  // NaN compares false with every number, so a check that only asks whether a place is too far
  // left or right lets it through. Infinity covers the other kind of value that is no place.
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  CharactersRequest unknown_state = At(-14, kGround, 200), unknown_action = At(-14, kGround);
  unknown_action.Action = 99;
  for (const CharactersRequest& broken : {At(nan, kGround), At(-14, inf), unknown_state, unknown_action})
    match_->Snapshot(kBob, broken);
  // A snapshot is relayed to the other client as event 253 at once, without a step. Silence
  // therefore shows that a broken one was dropped before it was relayed, not merely kept from
  // moving Bob.
  EXPECT_TRUE(HeardBy(kAnn, 253).empty());
  EXPECT_FLOAT_EQ(match_->Find(kBob)->feet.x, -14);
  Stand(kBob, -13);
  EXPECT_EQ(HeardBy(kAnn, 253).size(), 1u);
  EXPECT_TRUE(HeardBy(kBob, 253).empty()) << "nobody hears their own";
}

TEST_F(MatchTest, BoxesTakeHitsThenBurstAndThrowThoseNearby) {
  // A barrel only throws; the explosive box also hurts (60 against defence 18).
  for (auto [kind, hp_left] : {std::pair<std::uint8_t, std::int16_t>{98, 320}, {95, 320 - 46}}) {
    Restart(0);
    const auto& props = match_->Props();
    auto box = std::ranges::find_if(props, [kind](const auto& p) { return p.type == kind; });
    ASSERT_NE(box, props.end());
    // The place and the id are copied out now, since the shots below change the box.
    float left = box->box.x;
    std::int32_t id = box->id;
    Stand(kAnn, left - 3);
    Stand(kBob, left + 2.5f);  // behind it, in reach of the blast
    // A box is 0.9 high: a shot from one unit up is aimed a little down at it.
    for (int shot = 0; shot < 3; ++shot) {
      // Over the three units to the box the shot falls 3 * 0.15 = 0.45, so it arrives 0.55 above
      // the ground, under the box's top. A level shot would pass over it at 1.
      Act(kAnn, 1, {1, -0.15f, 0});
      match_->Advance(0.5);
    }
    std::vector<std::uint8_t> states;
    for (const Heard& heard : HeardBy(kAnn, 91))
      for (const auto& item : GameProtocol::GAM::GAM24_Push(heard.table)
                                  .ItemDatas.value_or(std::vector<GameProtocol::GAM::ItemData>{}))
        if (item.ItemId == id) states.push_back(item.State);
    // Two hits are told with state 2, and the third bursts the box with state 1, the state that
    // also marks a pickup as taken.
    EXPECT_EQ(states, (std::vector<std::uint8_t>{2, 2, 1})) << int(kind);
    std::vector<PlayerUpdate> bob = RecordsOf(kBob);
    ASSERT_EQ(bob.size(), 1u) << "the box shielded Bob from the shots";
    EXPECT_FLOAT_EQ(bob[0].Force, 12);
    EXPECT_EQ(bob[0].RemainHp, hp_left) << int(kind);
    EXPECT_TRUE(RecordsOf(kAnn).empty()) << "out of the blast's reach";
  }
}

TEST_F(MatchTest, PickupsAreTakenOnceWithTheirEffectInEveryRecord) {
  const auto& props = match_->Props();
  // Types 10 to 14 are the pickups, the others are boxes and the like. Which type comes first is
  // up to the match, so the checks below branch on it instead of expecting one.
  auto item = std::ranges::find_if(props, [](const auto& p) { return p.type >= 10 && p.type <= 14; });
  ASSERT_NE(item, props.end());
  std::uint8_t type = item->type;
  std::int32_t id = item->id;
  // Hurt Ann first, so that a heal shows.
  Act(kBob, 1, {-1, 0, 0});
  match_->Advance(0.5);
  // Walk Ann onto the spot, whose centre is half a unit above the ground.
  engine::Vec2 spot = item->box.Center();
  Stand(kAnn, spot.x, spot.y - 0.5f);
  match_->Advance(0.1);
  // Ann moves a little but stays on the spot. If a taken pickup could be taken again, a second
  // state would show up in the list below.
  Stand(kAnn, spot.x + 0.1f, spot.y - 0.5f);
  match_->Advance(0.1);
  std::vector<std::uint8_t> states;
  for (const Heard& heard : HeardBy(kAnn, 91))
    for (const auto& data : GameProtocol::GAM::GAM24_Push(heard.table)
                                .ItemDatas.value_or(std::vector<GameProtocol::GAM::ItemData>{}))
      if (data.ItemId == id) {
        states.push_back(data.State);
        EXPECT_EQ(data.ItemType, type);
      }
  EXPECT_EQ(states, (std::vector<std::uint8_t>{1}));
  PlayerUpdate ann = RecordsOf(kAnn).back();
  // Nothing may have happened to Bob yet, as only type 14 touches the opponent. An empty record
  // stands in, because back() on an empty list is undefined.
  PlayerUpdate bob = RecordsOf(kBob).empty() ? PlayerUpdate{} : RecordsOf(kBob).back();
  switch (type) {
    case 10: EXPECT_EQ(ann.RemainHp, 320) << "healed up to the full bar"; break;
    case 11: EXPECT_FLOAT_EQ(ann.Speed, 6 * 1.4f); break;
    case 12: EXPECT_FLOAT_EQ(ann.Jump, 15 * 1.25f); break;
    case 13: EXPECT_FLOAT_EQ(ann.Speed, 6); break;
    case 14: EXPECT_EQ(bob.PickupItemTypes, 14) << "the opponent's jump is locked"; break;
  }
  // The boost runs out and the next record says so.
  match_->Advance(8.5);
  if (type == 11 || type == 12) {
    EXPECT_FLOAT_EQ(RecordsOf(kAnn).back().Speed, 6);
    EXPECT_FLOAT_EQ(RecordsOf(kAnn).back().Jump, 15);
  }
  if (type == 14) {
    // The end of the lock is sent as a value of its own, 2, so Bob's client is told when he may
    // jump again.
    EXPECT_EQ(RecordsOf(kBob).back().PickupItemTypes, 2);
  }
}

TEST_F(MatchTest, AGivenPickupOrderTypesTheSpotsAndThenEachReturnInTurn) {
  MatchRules rules;
  // Three types serve five spots, so the order wraps round: 13, 10, 11, 13, 10. The next one
  // handed out is the sixth, which is again the third in the order, 11.
  rules.pickup_order = {13, 10, 11};
  rules.pickup_respawn = 2;
  std::vector<server::match::Entrant> entrants{{101, "Ann", 0, 0, 1, 0}, {102, "Bob", 0, 0, 2, 0}};
  Match match(server::match::MapGeometry::Load(std::string(QC_SOURCE_ASSETS) + "/maps/Map1v1.tmj"), entrants,
              rules, 7, outbox_);
  match.Arrive(kAnn);
  std::vector<std::uint8_t> types;
  for (const Match::Prop& prop : match.Props())
    if (prop.type >= 10 && prop.type <= 14) types.push_back(prop.type);
  ASSERT_EQ(types, (std::vector<std::uint8_t>{13, 10, 11, 13, 10})) << "the map's five spots, in its order";
  // Ann takes the first spot's; it comes back as the order's next type, the sixth.
  const Match::Prop& first = match.Props().front();
  engine::Vec2 spot = first.box.Center();
  match.Advance(3.1);
  match.Snapshot(kAnn, At(spot.x, spot.y - 0.5f));
  match.Advance(0.1);
  EXPECT_FALSE(match.Props().front().live);
  // Ann steps five units away before the pickup returns; standing there, she would take it at once
  // and the spot would look empty.
  match.Snapshot(kAnn, At(spot.x - 5, spot.y - 0.5f));
  match.Advance(2);
  EXPECT_TRUE(match.Props().front().live);
  EXPECT_EQ(match.Props().front().type, 11);
}

TEST_F(MatchTest, TheFlagIsTakenByOneWhoStandsAloneAndBrokenOffByAnOpponent) {
  engine::Vec2 flag = match_->Flag().Where();
  Stand(kAnn, flag.x, flag.y);
  // With the 3.1 s of the warm-up this makes 5.6 s since the flag was placed, so the lock of 5 s
  // has run out and Ann's attempt has begun.
  match_->Advance(2.5);
  std::vector<Heard> progress = HeardBy(kAnn, 89);
  ASSERT_EQ(progress.size(), 1u) << "free once 5 s have passed since it was placed";
  EXPECT_EQ(GameProtocol::GAM::GAM26_Push(progress[0].table).State, 1);
  Stand(kBob, flag.x + 1, flag.y);
  match_->Advance(0.1);
  ASSERT_EQ(HeardBy(kAnn, 89).size(), 2u);
  EXPECT_EQ(GameProtocol::GAM::GAM26_Push(HeardBy(kAnn, 89)[1].table).State, 2);
  Stand(kBob, -14);
  // Bob is far enough away again, and Ann starts anew from zero: 5 s to capture and a little over.
  // The four messages are started, broken off, started and captured.
  match_->Advance(5.2);
  progress = HeardBy(kAnn, 89);
  ASSERT_EQ(progress.size(), 4u);
  GameProtocol::GAM::GAM26_Push taken(progress[3].table);
  EXPECT_EQ(taken.State, 3);
  EXPECT_EQ(taken.ActorNr, kAnn);
  EXPECT_EQ(taken.TotalFlag, 1);
  EXPECT_EQ(taken.TotalTime, 5000);
  // The next flag appears elsewhere, locked again.
  ASSERT_FALSE(HeardBy(kBob, 90).empty());
  GameProtocol::GAM::GAM25_Push next(HeardBy(kBob, 90).back().table);
  EXPECT_TRUE(next.Position.X != flag.x || next.Position.Y != flag.y);
}

TEST_F(MatchTest, TheThirdFlagWinsAndTheResultNamesTheBest) {
  std::optional<server::match::MatchOutcome> ended;
  match_->OnEnd([&](const auto& outcome) { ended = outcome; });
  for (int flag = 0; flag < 3 && !ended; ++flag) {
    // A short step comes first so that the flag following a capture is in place before its
    // position is read.
    match_->Advance(0.1);
    engine::Vec2 where = match_->Flag().Where();
    Stand(kAnn, where.x, where.y);
    // A new flag is locked for 5 s and then takes 5 s to capture, so 10.2 s cover both with a
    // little over.
    match_->Advance(10.2);
  }
  ASSERT_TRUE(ended);
  ASSERT_EQ(ended->standings.size(), 2u);
  EXPECT_EQ(ended->standings[0].outcome, 2);
  EXPECT_EQ(ended->standings[0].flags, 3);
  EXPECT_TRUE(ended->standings[0].mvp);
  EXPECT_EQ(ended->standings[0].top, 1);
  EXPECT_EQ(ended->standings[1].outcome, 0);
  EXPECT_GT(ended->seconds_left, 0);
  // Nothing more happens after the end.
  outbox_.heard.clear();
  // A shot and a second of time would normally both be heard, so silence shows that the match
  // takes no more actions and runs no more steps.
  Act(kBob, 1, {-1, 0, 0});
  match_->Advance(1);
  EXPECT_TRUE(outbox_.heard.empty());
}

TEST_F(MatchTest, TheTimeLimitWithEqualScoresIsADraw) {
  std::optional<server::match::MatchOutcome> ended;
  match_->OnEnd([&](const auto& outcome) { ended = outcome; });
  // Nobody scored, and 180 s on top of the warm-up go past the default limit, so the clock alone
  // ends the match.
  match_->Advance(180);
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->standings[0].outcome, 1);
  EXPECT_EQ(ended->standings[1].outcome, 1);
  EXPECT_EQ(ended->seconds_left, 0);
}

TEST(MatchClockTest, TheTimeLimitEndsWithNoSecondLeftWhateverItsLength) {
  // 50 steps a second add up to a hair under or over the limit, by length.
  for (std::int64_t seconds : {10, 30, 45, 90, 120}) {
    SCOPED_TRACE(seconds);
    RecordingOutbox outbox;
    MatchRules rules;
    rules.seconds = seconds;
    Match match(server::match::MapGeometry::Load(std::string(QC_SOURCE_ASSETS) + "/maps/Map1v1.tmj"),
                {{101, "Ann", 0, 0, 1, 0}, {102, "Bob", 0, 0, 2, 0}}, rules, 7, outbox);
    match.Arrive(kAnn);
    match.Arrive(kBob);
    match.Advance(static_cast<double>(seconds) - 0.5);
    EXPECT_FALSE(match.Ended());
    // Half a second before the end the clock shows 1, so what is left is rounded up. Steps of 0.02
    // have no exact binary value, and rounding up a tiny remainder at the limit would show 1 there
    // too; the check on the outcome guards against that.
    EXPECT_EQ(match.SecondsLeft(), 1);
    match.Advance(1);
    ASSERT_TRUE(match.Ended());
    EXPECT_EQ(match.Outcome()->seconds_left, 0);
  }
}

TEST(MatchFlagTest, TheFirstFlagWaitsForEveryClientSoAllCountItsLockTogether) {
  RecordingOutbox outbox;
  auto heard_flag = [&](std::int32_t actor) {
    return std::ranges::count_if(outbox.heard,
                                 [&](const Heard& h) { return h.actor == actor && h.code == 90; });
  };
  const auto map = server::match::MapGeometry::Load(std::string(QC_SOURCE_ASSETS) + "/maps/Map1v1.tmj");
  Match match(map, {{101, "Ann", 0, 0, 1, 0}, {102, "Bob", 0, 0, 2, 0}}, MatchRules{}, 7, outbox);
  match.Arrive(kAnn);
  match.Advance(3);
  EXPECT_EQ(heard_flag(kAnn), 0) << "Bob is still loading";
  EXPECT_FALSE(match.Flag().Placed());
  match.Arrive(kBob);
  // One step of a fiftieth of a second is enough: the flag goes to both clients in the step after
  // the last one arrives.
  match.Advance(0.02);
  EXPECT_EQ(heard_flag(kAnn), 1);
  EXPECT_EQ(heard_flag(kBob), 1) << "in the same step";

  // A client that never comes holds the flag back only for a while.
  RecordingOutbox alone;
  Match waiting(map, {{101, "Ann", 0, 0, 1, 0}, {102, "Bob", 0, 0, 2, 0}}, MatchRules{}, 7, alone);
  waiting.Arrive(kAnn);
  // The wait is tested from both sides, 0.1 s before its end and 0.1 s after it, and read from the
  // rules so that the test follows a changed default.
  waiting.Advance(MatchRules{}.first_flag_wait - 0.1);
  EXPECT_FALSE(waiting.Flag().Placed());
  waiting.Advance(0.2);
  EXPECT_TRUE(waiting.Flag().Placed());
}

TEST_F(MatchTest, AReturningClientHearsTheWholeMatchAsItIsNow) {
  Stand(kBob, -13);
  match_->Depart(kAnn);
  // Ann's fighter stays in the match while her client is away and can still be hit, so she returns
  // to fewer hit points than she left with.
  Act(kBob, 1, {-1, 0, 0});
  match_->Advance(0.5);
  EXPECT_TRUE(HeardBy(kAnn, 93).empty()) << "nothing reaches a client that is away";
  match_->Arrive(kAnn);
  std::vector<Heard> lists = HeardBy(kAnn, 92);
  ASSERT_EQ(lists.size(), 1u);
  GameProtocol::GameServerOperations::JoinResponse list(lists[0].table);
  EXPECT_EQ(list.ActorNr, kAnn);
  // The entries stand in the order of the entrants, Ann first and Bob second, which the indexes
  // below rely on.
  ASSERT_EQ(list.PlayerGameInfoes->size(), 2u);
  EXPECT_FLOAT_EQ((*list.PlayerGameInfoes)[1].Position.X, -13) << "where Bob is now";
  EXPECT_EQ((*list.PlayerGameInfoes)[0].HP, 320) << "the full bar, not what is left";
  EXPECT_LT(RecordsOf(kAnn).back().RemainHp, 320) << "what is left comes in the status list";
  EXPECT_FALSE(HeardBy(kAnn, 91).empty());
  EXPECT_TRUE(HeardBy(kAnn, 90).empty()) << "the same flag as before";
}

}  // namespace

namespace {

TEST(DeathMatchTest, EveryoneIsATeamOfOneAndStartsApart) {
  RecordingOutbox outbox;
  // The entrants share teams 1 and 2 in pairs on purpose. The four different team ids expected
  // below show that a death match replaces the teams it was given.
  std::vector<server::match::Entrant> entrants{
      {101, "Ann", 0, 0, 1, 0}, {102, "Bob", 1, 0, 1, 0}, {-7, "Cog", 2, 0, 2, 0}, {-8, "Dot", 3, 0, 2, 0}};
  Match match(server::match::MapGeometry::Load(std::string(QC_SOURCE_ASSETS) + "/maps/DeathMap.tmj"),
              entrants, MatchRules{}, 3, outbox);
  match.Arrive(1);
  ASSERT_EQ(outbox.heard.size(), 3u) << "players, items and states; no flag in a death match";
  GameProtocol::GameServerOperations::JoinResponse list(outbox.heard[0].table);
  ASSERT_EQ(list.PlayerGameInfoes->size(), 4u);
  std::set<std::uint8_t> teams;
  std::set<std::pair<float, float>> places;
  for (const auto& info : *list.PlayerGameInfoes) {
    teams.insert(info.TeamId);
    places.insert({info.Position.X, info.Position.Y});
  }
  EXPECT_EQ(teams.size(), 4u);
  EXPECT_EQ(places.size(), 4u);
}

}  // namespace
