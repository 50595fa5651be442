// Every hero's shot and skills as the server judges them, on a small arena:
// a flat floor whose top is y = 0, the caster Ann on the left at x = 0 and
// Bob (an archer: 320 hit points, defence 18) to her right. Ann's client is
// played by hand: each cast is one snapshot with the gun tip one unit over
// her feet, as a client sends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "protocol/gam/gam_messages.h"
#include "server/match/damage_rule.h"
#include "server/match/hero_loadout.h"
#include "server/match/hero_skills.h"
#include "server/match/match.h"
#include "server/match/recording_outbox.h"

namespace {

using GameProtocol::GAM::PlayerUpdate;
using Ravok::Controller::CharactersRequest;
using Ravok::Controller::PropertiesBullet;
using server::match::HeroLoadout;
using server::match::Match;
using server::match::MatchRules;
using server_test::Heard;
using server_test::RecordingOutbox;

// Actor numbers as the match hands them out: the entrants in Start are listed Ann first, then Bob,
// so swapping them there would swap these two as well.
constexpr std::int32_t kAnn = 1, kBob = 2;
// Values of a snapshot's Action. The turret's shot has no record of its own in Record, so its
// damage is checked against skill B's, the skill that sets the turret down.
constexpr std::uint8_t kShoot = 1, kSkillA = 3, kSkillB = 4, kTurretShot = 9;
// Both figures must agree with hero 0 in the loadout table, because lost health is counted down
// from the first and expected damage is worked out with the second.
constexpr std::int32_t kBobFull = 320;
constexpr float kBobDefence = 18;

// A box is given by its lower left corner and size, so the floor's top is -2 + 2 = 0, and the lid
// spans heights 9 to 10.
server::match::MapGeometry Arena() {
  server::match::MapGeometry map;
  // A floor, and a lid under the height the sky drops start from, as the
  // maps have one: the drops pass it.
  map.platforms = {{{-40, -2, 80, 2}, false}, {{-40, 9, 80, 1}, false, true}};
  // Spawn points by team. Start moves both players off them at once, so no test depends on these
  // places.
  map.spawns = {{1, {{-6, 0}}}, {2, {{6, 0}}}};
  map.fall_y = -10;
  return map;
}

// A test calls Start first, since match_ is null until then. Act and Stand feed snapshots in,
// Advance runs the match's time, and HpOf, RecordsOf and RelayedTo read the outcome from the match
// and from what it put in the outbox.
class HeroSkillsTest : public ::testing::Test {
 protected:
  // Ann plays `hero`; both stand on the floor, past the spawn protection.
  void Start(std::uint8_t hero, float bob_x = 3, float bob_y = 0) {
    // Kept for Record, which looks up the loadout of the hero last started.
    hero_ = hero;
    outbox_.heard.clear();
    std::vector<server::match::Entrant> entrants{{101, "Ann", hero, 0, 1, 0}, {102, "Bob", 0, 0, 2, 0}};
    // Each call builds a fresh match, so a test may call Start in a loop without health, cooldowns
    // or flying shots carrying over.
    match_ = std::make_unique<Match>(Arena(), entrants, MatchRules{}, 5, outbox_);
    match_->Arrive(kAnn);
    match_->Arrive(kBob);
    Stand(kAnn, 0);
    Stand(kBob, bob_x, bob_y);
    match_->Advance(3.1);
    // Drops what the arrivals and the first three seconds sent, so later counts hold only what the
    // test itself caused.
    outbox_.heard.clear();
  }
  // Takes the expected numbers from the hero table rather than from literals, so a change of
  // balance there needs no change here. Any action other than the two skills, the turret's shot
  // included, gives the normal bullet.
  PropertiesBullet Record(std::uint8_t action) const {
    auto guns = HeroLoadout::For(hero_).guns;
    return action == kSkillA ? guns.SkillABullet : action == kSkillB ? guns.SkillBBullet : guns.NormalBullet;
  }
  // State 2 is the default for standing about; Cast passes 1, and the clone test passes 7 to mark
  // a snapshot as the clone's.
  static CharactersRequest At(float x, float y, std::uint8_t state = 2) {
    CharactersRequest snapshot;
    snapshot.State = state;
    snapshot.Position = {x, y, 0};
    return snapshot;
  }
  void Stand(std::int32_t actor, float x, float y = 0) { match_->Snapshot(actor, At(x, y)); }
  // The position is read back from the match, so a cast never moves its caster. The length of the
  // aim counts as well as its direction: {0.5, 0} is a stick pulled halfway.
  CharactersRequest Cast(std::int32_t actor, std::uint8_t action, engine::Vec2 aim) const {
    const Match::Fighter* fighter = match_->Find(actor);
    CharactersRequest snapshot = At(fighter->feet.x, fighter->feet.y, 1);
    snapshot.Action = action;
    snapshot.FirePoint = {fighter->feet.x, fighter->feet.y + 1, 0};
    // Shots and skills alike get the aim in both fields, so one helper serves every action.
    snapshot.Direction = snapshot.DirectSkill = {aim.x, aim.y, 0};
    return snapshot;
  }
  void Act(std::int32_t actor, std::uint8_t action, engine::Vec2 aim) {
    match_->Snapshot(actor, Cast(actor, action, aim));
  }
  // Reads only what Ann was sent, so a push that goes to both players is counted once.
  std::vector<PlayerUpdate> RecordsOf(std::int32_t actor) const {
    std::vector<PlayerUpdate> records;
    for (const Heard& heard : outbox_.heard) {
      if (heard.actor != kAnn || heard.code != 93) continue;
      // value_or returns a vector by value and the loop keeps that vector alive, though the push
      // it came from is gone by then. A push without players gives an empty one.
      for (const PlayerUpdate& record :
           GameProtocol::GAM::GAM20_Push(heard.table).Players.value_or(std::vector<PlayerUpdate>{}))
        if (record.CharacterID == actor) records.push_back(record);
    }
    return records;
  }
  // Find's result is used unchecked, so the actor must be one of the two in the match.
  std::int32_t HpOf(std::int32_t actor) const { return match_->Find(actor)->hp; }
  // Counts the relayed snapshots (event 253) this actor was sent, which shows whether a cast was
  // passed on or dropped.
  std::size_t RelayedTo(std::int32_t actor) const {
    return static_cast<std::size_t>(std::ranges::count_if(
        outbox_.heard, [actor](const Heard& heard) { return heard.actor == actor && heard.code == 253; }));
  }
  // Uses the server's own damage rule with Bob's defence, so the tests judge which hits land and
  // how many, not the formula.
  static std::int32_t Taken(float damage) { return server::match::HitDamage(damage, kBobDefence, 0); }

  std::uint8_t hero_ = 0;
  RecordingOutbox outbox_;
  // Declared after the outbox it sends to, so it is destroyed first and never outlives it.
  std::unique_ptr<Match> match_;
};

// What one cast does to Bob, a row a shot or skill.
struct Case {
  // Shown with each failure of the row through SCOPED_TRACE.
  const char* what;
  std::uint8_t hero, action;
  engine::Vec2 aim;
  // Bob's distance from Ann, who stands at 0; a negative value puts him on her left.
  float bob_x;
  double seconds;     // how long the match runs on after the cast
  float hits;         // how many of the record's hits Bob takes; below 0 at least one
  float damage = -1;  // a hit's damage when the skill does not use its record's
  // A status of 0 means the row expects no stun. The kind is compared only in records that carry
  // the status.
  std::uint8_t status = 0, kind = 1;
  // Any leaves the push unchecked, but together with 0 hits it means that Bob must get no record
  // at all.
  enum class Push { Any, None, Right, Left } push = Push::Any;
};

TEST_F(HeroSkillsTest, EachShotAndSkillDoesWhatItsRowSays) {
  using Push = Case::Push;
  const Case cases[] = {
      {"Zido's arrow", 0, kShoot, {1, 0}, 3, 1, 1, -1, 0, 1, Push::Right},
      {"Zido's fan, all three up close", 0, kSkillA, {1, 0}, 2, 1, 3},
      {"Zido's frost arrow freezes", 0, kSkillB, {1, 0}, 3, 1, 1, -1, 5, 0},
      {"Ezreal's bolt", 1, kSkillA, {1, 0}, 3, 1, 1},
      {"Ezreal's seeking bolt flies its whole range", 1, kSkillB, {1, 0}, 12, 1.5, 1},
      {"Ezreal's seeking bolt, stick half pulled, falls short", 1, kSkillB, {0.5f, 0}, 8, 1.5, 0},
      {"Graves' piercing shot binds", 2, kSkillA, {1, 0}, 3, 1, 1, -1, 6, 2},
      {"Graves' barrel rolls level from a unit ahead", 2, kSkillB, {0.8f, 0.6f}, 3, 1, 1},
      {"Jinx's mine trips on Bob", 3, kSkillA, {1, 0}, 7.5f, 1.5, 1},
      {"Jinx's rocket comes down on Bob", 3, kSkillB, {1, 0}, 11.5f, 1.5, 1},
      {"Jinx's rocket, the stick a third pulled, on Bob close by", 3, kSkillB, {0.3f, 0}, 3.6f, 1.5, 1},
      {"Dva's missiles fall around the aimed spot", 4, kSkillB, {0.5f, 0}, 5, 2.5, 1},
      {"Caitlyn's rocket", 5, kSkillA, {1, 0}, 3, 1, 1},
      {"Zuzez's shot after its wind-up", 7, kShoot, {1, 0}, 3, 1, 1},
      {"Zuzez's blast throws outward, no harm", 7, kSkillA, {1, 0}, 2, 1.5, 0, -1, 0, 1, Push::Right},
      {"Zuzez's blast throws outward to the left too", 7, kSkillA, {1, 0}, -2, 1.5, 0, -1, 0, 1, Push::Left},
      {"Zuzez's orbs hurt at each new touch", 7, kSkillB, {1, 0}, 1.5f, 5.5, -1, 10},
      {"Junkrat's grenades", 8, kSkillA, {1, 0}, 2.5f, 2, -1, 15, 0, 1, Push::None},
      {"Lucian's double shot", 9, kShoot, {1, 0}, 3, 1, 2},
      {"Lucian's three waves, one shot of each on Bob", 9, kSkillB, {1, 0}, 2, 2, 3},
      {"Mei's icicles", 10, kSkillB, {0.5f, 0}, 5, 2.5, 1},
      {"Panda's hook hurts and pushes nobody", 11, kSkillA, {1, 0}, 3, 1.5, 1, -1, 0, 1, Push::None},
      {"Panda's bomb rolls to Bob", 11, kSkillB, {1, 0}, 3, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.hero, c.bob_x);
    Act(kAnn, c.action, c.aim);
    match_->Advance(c.seconds);
    // Most rows use the record's damage; the orbs and the grenades name their own, 10 and 15 a
    // hit.
    float damage = c.damage >= 0 ? c.damage : Record(c.action).Damage;
    std::int32_t lost = kBobFull - HpOf(kBob);
    if (c.hits < 0) {
      // Needed before the remainder check, because a loss of 0 would also divide evenly.
      ASSERT_GT(lost, 0);
      EXPECT_EQ(lost % Taken(damage), 0) << "whole hits of " << Taken(damage);
    } else {
      // The fan's row has 3 hits, so Bob must have lost exactly three times the damage of one;
      // with 0 hits he must have lost nothing.
      EXPECT_EQ(lost, static_cast<std::int32_t>(c.hits) * Taken(damage));
    }
    std::vector<PlayerUpdate> records = RecordsOf(kBob);
    // Only for a clean miss, as with the half pulled bolt. The blast rows also have 0 hits but
    // name a push, so they go on to the checks below.
    if (c.hits == 0 && c.push == Push::Any) {
      EXPECT_TRUE(records.empty());
      continue;
    }
    ASSERT_FALSE(records.empty());
    bool stunned = false, pushed = false;
    for (const PlayerUpdate& record : records) {
      // Status 0 is left out, or every ordinary hit would pass for a stun. Both stunning rows
      // expect two seconds.
      if (record.CharacterStatus == c.status && c.status != 0) {
        stunned = true;
        EXPECT_EQ(record.StatusByCharType, c.kind);
        EXPECT_FLOAT_EQ(record.TimeEffect, 2);
      }
      // A force above 0 is a push, and the sign of the direction's X tells which way it throws.
      if (record.Force > 0) {
        pushed = true;
        if (c.push == Push::Right) {
          EXPECT_GT(record.Direction.X, 0);
        }
        if (c.push == Push::Left) {
          EXPECT_LT(record.Direction.X, 0);
        }
      }
    }
    EXPECT_EQ(stunned, c.status != 0);
    if (c.push == Push::None) {
      EXPECT_FALSE(pushed);
    }
    if (c.push == Push::Right || c.push == Push::Left) {
      EXPECT_TRUE(pushed);
    }
  }
}

// Nothing may land by 0.4 s, yet the arrow must have arrived by 1 s, charge and flight together.
TEST_F(HeroSkillsTest, TheFrostArrowWaitsForItsCharge) {
  Start(0);
  Act(kAnn, kSkillB, {1, 0});
  match_->Advance(0.4);
  EXPECT_EQ(HpOf(kBob), kBobFull);
  match_->Advance(0.6);
  EXPECT_LT(HpOf(kBob), kBobFull);
}

TEST_F(HeroSkillsTest, AMineLeftLyingBurstsOnItsFuseAndReachesANeighbour) {
  // The mine comes down short of Bob, out of his touch but in reach of its burst.
  Start(3, 9.2f);
  Act(kAnn, kSkillA, {1, 0});
  // In the table the same throw trips on Bob at 7.5. At 9.2 he is left alone, so the burst must
  // come from the fuse, between 4.5 and 5.2 s after the cast.
  match_->Advance(4.5);
  EXPECT_EQ(HpOf(kBob), kBobFull) << "lying, not touched";
  match_->Advance(0.7);
  EXPECT_EQ(HpOf(kBob), kBobFull - Taken(Record(kSkillA).Damage));
}

TEST_F(HeroSkillsTest, DvaRamsWhomSheFliesIntoOncePerTouchAlongHerFacing) {
  Start(4, 3);
  Act(kAnn, kSkillA, {1, 0});
  match_->Advance(0.2);
  EXPECT_EQ(HpOf(kBob), kBobFull) << "not touching yet";
  // Four snapshots, several of them within touch, but only one hit may come of them.
  for (float x : {1.0f, 2.0f, 2.6f, 2.8f}) {  // flies into Bob and stays on him
    Stand(kAnn, x, 1);
    match_->Advance(0.1);
  }
  EXPECT_EQ(HpOf(kBob), kBobFull - Taken(Record(kSkillA).Damage));
  ASSERT_FALSE(RecordsOf(kBob).empty());
  EXPECT_FLOAT_EQ(RecordsOf(kBob).front().Force, 15) << "the client's 300, scaled";
  EXPECT_GT(RecordsOf(kBob).front().Direction.X, 0);
  // Away and back in again is a new touch; after the 5 s none.
  Stand(kAnn, 0, 1);
  // Lets the match run while she is apart from Bob; without this step it might never see the touch
  // end.
  match_->Advance(0.1);
  Stand(kAnn, 2.8f, 1);
  match_->Advance(0.1);
  EXPECT_EQ(HpOf(kBob), kBobFull - 2 * Taken(Record(kSkillA).Damage));
  // By the next approach well over 5 s have passed since the cast, so the same move that hit
  // before must do nothing.
  match_->Advance(5);
  Stand(kAnn, 0, 1);
  match_->Advance(0.1);
  Stand(kAnn, 2.8f, 1);
  match_->Advance(0.1);
  EXPECT_EQ(HpOf(kBob), kBobFull - 2 * Taken(Record(kSkillA).Damage));
}

TEST_F(HeroSkillsTest, CaitlynsWardHealsHerSideEachSecondUpToTheFullBar) {
  Start(5, 3);
  // Ann must lose some health first, or a heal would have nothing to show.
  Act(kBob, kShoot, {-1, 0});
  match_->Advance(0.5);
  std::int32_t hurt = HpOf(kAnn);
  std::int32_t full = HeroLoadout::For(5).hp;
  ASSERT_LT(hurt, full);
  Act(kAnn, kSkillB, {1, 0});
  // The ward stands from 0.5 s and first heals at 1.5 s: 1.4 s is just before that, and the next
  // 0.2 s carry the clock past it.
  match_->Advance(1.4);
  EXPECT_EQ(HpOf(kAnn), hurt) << "set down at 0.5 s, first heal a second later";
  match_->Advance(0.2);
  EXPECT_EQ(HpOf(kAnn), std::min(full, hurt + 15));
  EXPECT_EQ(HpOf(kBob), kBobFull) << "the other side is not healed";
  match_->Advance(6);
  // Asks for at least five ticks, 75 points capped at the full bar, so the test does not hang on
  // whether the tick at the very end counts.
  EXPECT_GE(HpOf(kAnn), std::min(full, hurt + 5 * 15)) << "a tick each second of its six";
  EXPECT_LE(HpOf(kAnn), full);
}

TEST_F(HeroSkillsTest, GuardsKeepShotsOffForTheirTime) {
  struct Guarded {
    std::uint8_t hero;
    double seconds;
  };
  for (Guarded g : {Guarded{6, 2}, Guarded{9, 4}, Guarded{10, 4}}) {
    // The cast makes the hero print as a number; a std::uint8_t would be streamed as a character.
    SCOPED_TRACE(int(g.hero));
    Start(g.hero, 3);
    Act(kAnn, kSkillA, {1, 0});
    std::int32_t full = HpOf(kAnn);
    Act(kBob, kShoot, {-1, 0});
    // Stops half a second before the guard ends, long enough for Bob's shot to have crossed the 3
    // units.
    match_->Advance(g.seconds - 0.5);
    EXPECT_EQ(HpOf(kAnn), full);
    // For the 2 s guard this makes 1.5 + 0.6 = 2.1 s, just past its end, before Bob shoots again.
    match_->Advance(0.6);
    Act(kBob, kShoot, {-1, 0});
    match_->Advance(0.5);
    EXPECT_LT(HpOf(kAnn), full) << "the guard is over";
  }
}

TEST_F(HeroSkillsTest, ACloneShootsOnlyWhileItStandsAndNeverMovesItsHero) {
  Start(6, 4);
  // The clone's place, -1, differs from Ann's 0, so taking it for hers would show in the check of
  // her feet below.
  CharactersRequest clone = At(-1, 0, 7);
  clone.Action = kShoot;
  clone.FirePoint = {-1, 1, 0};
  // Its length is the gap from the clone's gun at -1 to Bob at 4, so the server has to cope with a
  // direction of length 5.
  clone.Direction = {5, 0, 0};  // toward Bob, not made unit
  match_->Snapshot(kAnn, clone);
  match_->Advance(0.5);
  EXPECT_EQ(HpOf(kBob), kBobFull) << "no clone yet";
  Act(kAnn, kSkillB, {1, 0});
  match_->Snapshot(kAnn, clone);
  match_->Snapshot(kAnn, clone);  // a second copy of the same shot
  match_->Advance(0.5);
  EXPECT_EQ(HpOf(kBob), kBobFull - Taken(Record(kShoot).Damage)) << "one clone shot to one of its hero's";
  EXPECT_FLOAT_EQ(match_->Find(kAnn)->feet.x, 0) << "the clone's place is not its hero's";
  // Puts the next clone shot 11 s after the cast, when the clone no longer stands.
  match_->Advance(10.5);
  match_->Snapshot(kAnn, clone);
  match_->Advance(0.5);
  EXPECT_EQ(HpOf(kBob), kBobFull - Taken(Record(kShoot).Damage)) << "the clone is gone";
}

TEST_F(HeroSkillsTest, TheTurretFiresFromWhereItStandsForItsTime) {
  Start(8, 5);
  // Sends a shot with Ann's own place as its position and the turret's as its gun tip, so a gun
  // far from her feet is normal for this action.
  auto turret_shot = [&](engine::Vec2 at) {
    CharactersRequest shot;
    shot.Action = kTurretShot;
    shot.Position = {0, 0, 0};
    shot.FirePoint = {at.x, at.y, 0};
    // As the turret aims: half a unit over Bob's feet, from its pivot.
    shot.Direction = {5 - at.x, 0.5f - server::match::kTurretPivotLift, 0};
    match_->Snapshot(kAnn, shot);
  };
  Act(kAnn, kSkillB, {1, 0});
  match_->Advance(0.5);
  // Sent 0.5 s after the cast, before the turret stands: it must neither hurt Bob nor be relayed
  // to him. The same shot at 1.1 s counts.
  turret_shot({1, 0});
  match_->Advance(0.6);
  EXPECT_EQ(HpOf(kBob), kBobFull) << "not standing yet";
  EXPECT_EQ(RelayedTo(kBob), 1u) << "only the cast reached Bob";
  turret_shot({1, 0});
  match_->Advance(0.6);
  EXPECT_EQ(HpOf(kBob), kBobFull - Taken(Record(kSkillB).Damage));
  turret_shot({-8, 0});  // from somewhere it does not stand
  match_->Advance(0.6);
  EXPECT_EQ(HpOf(kBob), kBobFull - Taken(Record(kSkillB).Damage));
  // More than 12 s after the cast by now.
  match_->Advance(10);
  turret_shot({1, 0});
  match_->Advance(0.6);
  EXPECT_EQ(HpOf(kBob), kBobFull - Taken(Record(kSkillB).Damage)) << "taken down after its time";
}

TEST_F(HeroSkillsTest, SkillsComeBackAfterTheirCooldownWithSomeSlack) {
  Start(1, 3);
  float cooldown = Record(kSkillA).TimeRate;
  Act(kAnn, kSkillA, {1, 0});
  match_->Advance(cooldown * 0.5);
  Act(kAnn, kSkillA, {1, 0});  // too soon
  match_->Advance(0.5);
  EXPECT_EQ(HpOf(kBob), kBobFull - Taken(Record(kSkillA).Damage));
  // The waits add up to 0.5 + 0.4 = 0.9 of the cooldown, as the half second already spent is taken
  // off. With 10 s: 5 + 0.5 + 3.5 = 9. The cooldown must be over 1.25 s, or this wait would be
  // negative.
  match_->Advance(cooldown * 0.4 - 0.5);  // 0.9 of the cooldown since the first
  Act(kAnn, kSkillA, {1, 0});
  match_->Advance(0.5);
  EXPECT_EQ(HpOf(kBob), kBobFull - 2 * Taken(Record(kSkillA).Damage));
}

TEST_F(HeroSkillsTest, AMalformedOrFarFetchedSkillIsIgnoredAndTheMatchGoesOn) {
  Start(1, 3);
  CharactersRequest too_long = Cast(kAnn, kSkillA, {1, 0});
  // Six times the length of a full pull.
  too_long.DirectSkill = {6, 0, 0};
  CharactersRequest far_gun = Cast(kAnn, kSkillB, {1, 0});
  far_gun.FirePoint = {2.5f, 1, 0};
  // Leaves the gun tip 22.5 units from the feet. The -20 must not be taken as a move either, which
  // the check of her feet confirms.
  far_gun.Position = {-20, 0, 0};
  // Ann's hero here has set down no turret that could fire.
  CharactersRequest no_turret = Cast(kAnn, kTurretShot, {1, 0});
  for (const CharactersRequest& broken : {too_long, far_gun, no_turret}) match_->Snapshot(kAnn, broken);
  match_->Advance(1);
  EXPECT_EQ(HpOf(kBob), kBobFull);
  EXPECT_EQ(RelayedTo(kBob), 0u);
  EXPECT_FLOAT_EQ(match_->Find(kAnn)->feet.x, 0);
  // The same skill, well formed, must work a second later, which a longer cooldown started by the
  // refused cast would prevent.
  Act(kAnn, kSkillA, {1, 0});
  match_->Advance(0.5);
  EXPECT_EQ(HpOf(kBob), kBobFull - Taken(Record(kSkillA).Damage));
  EXPECT_EQ(RelayedTo(kBob), 1u);
}

}  // namespace
