// The match's small rules as tables: damage through defence, where a
// bullet's step meets a box, the flag's capture and the rewards.
#include <gtest/gtest.h>

#include "engine/scratch_folder.h"
#include "server/database.h"
#include "server/match/damage_rule.h"
#include "server/match/flag_contest.h"
#include "server/match/match_rewards.h"
#include "server/match/shot_trace.h"

namespace {

using server::match::FlagContest;

// The rows pin damage * damage / (damage + defence), cut by the reduction's percentage and then
// rounded. The two halves belong together: 10 against 10 less 50% is 2.5 and gives 2, while 14
// against 0 less 75% is 3.5 and gives 4. Rounding halves up would fail the first, dropping the
// fraction would fail the second.
TEST(DamageRuleTest, DefenceAndReductionTakeTheirShareAndHalvesGoToEven) {
  struct Case {
    float damage, defence;
    // Without their limits the last two rows would go astray: a defence of -5 would raise 30 to
    // 900 / 25 = 36, and a reduction of 250 would turn 5 into 5 * (1 - 2.5) = -7.5, a heal.
    std::int32_t reduction, taken;
  } cases[] = {
      {10, 10, 0, 5},    // 100 / 20
      {10, 10, 50, 2},   // 2.5 rounds to 2
      {14, 0, 75, 4},    // 3.5 rounds to 4
      {48, 18, 0, 35},   // 34.9
      {0, 10, 0, 0},     // nothing
      {-20, 10, 0, 0},   // never a heal
      {30, -5, 0, 30},   // a broken defence counts as none
      {10, 10, 250, 0},  // reduction above 100 is all
  };
  for (const Case& c : cases)
    EXPECT_EQ(server::match::HitDamage(c.damage, c.defence, c.reduction), c.taken)
        << c.damage << " against " << c.defence << " less " << c.reduction << "%";
  EXPECT_EQ(server::match::Heal(300, 50, 320), 320);
  // A negative amount counts as none: 100 stays 100 and does not drop to 50.
  EXPECT_EQ(server::match::Heal(100, -50, 320), 100);
}

// The result is the share of the step covered when it first meets the box, which spans x 2 to 3
// and y 0 to 2. From x 0 to 40 it meets x = 2 after 2 / 40 = 0.05, though both ends lie far
// outside. The upright step has no x movement to divide by and still enters at y = 2, after 3 of
// its 10 units.
TEST(ShotTraceTest, AStepHitsWhatItCrossesHoweverFast) {
  const engine::Rect box{2, 0, 1, 2};
  struct Case {
    engine::Vec2 from, to;
    std::optional<float> at;
  } cases[] = {
      {{0, 1}, {4, 1}, 0.5f},                                 // straight through
      {{0, 1}, {1, 1}, {}},                                   // short of it
      {{0, 3}, {4, 3}, {}},                                   // over it
      {{2.5f, 1}, {9, 1}, 0.0f},                              // from inside
      {{0, 1}, {40, 1}, 0.05f},                               // one long step still meets it
      {{2.5f, 5}, {2.5f, -5}, 0.3f}, {{0, 2}, {4, 2}, 0.5f},  // along its top edge
  };
  for (const Case& c : cases) {
    std::optional<float> at = server::match::SegmentHitsBox(c.from, c.to, box);
    // Hit or miss has to agree first, because the rows that expect a miss hold no number for the
    // comparison below.
    ASSERT_EQ(at.has_value(), c.at.has_value())
        << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    if (at) {
      EXPECT_NEAR(*at, *c.at, 1e-5f);
    }
  }
  EXPECT_TRUE(server::match::Overlaps(box, {2.5f, 1, 3, 3}));
  EXPECT_FALSE(server::match::Overlaps(box, {2.5f, 3, 3, 3})) << "beside in height only";
  // Two boxes that only touch do not overlap, whereas a step along the top edge does count as a
  // hit above.
  EXPECT_FALSE(server::match::Overlaps(box, {3, 0, 1, 2})) << "sharing an edge";
}

TEST(FlagContestTest, LockCaptureBreakAndTeammateRestart) {
  FlagContest flag(2, 5, 5);
  flag.Place({0, 0}, 0);
  using Kind = FlagContest::Change::Kind;
  // Ann and Amy share team 1; the other two are team 2. With the flag at the origin, 0.5 and 1
  // unit away count as being at it and 9 units do not, so `far` does not stop Ann's start at 5.
  const FlagContest::Contender ann{1, 1, {0.5f, 0}}, amy{3, 1, {-1, 0}}, bob{2, 2, {1, 0}}, far{2, 2, {9, 0}};
  EXPECT_FALSE(flag.Step(4.9, {ann})) << "locked";
  auto started = flag.Step(5, {ann, far});
  ASSERT_TRUE(started);
  EXPECT_EQ(started->kind, Kind::Started);
  EXPECT_EQ(started->actor, 1);
  EXPECT_FALSE(flag.Step(6, {ann, amy}));
  auto broken = flag.Step(7, {ann, bob});
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->kind, Kind::BrokenOff);
  EXPECT_FALSE(flag.Step(7.1, {ann, bob})) << "contested: nobody captures";
  ASSERT_EQ(flag.Step(8, {ann, amy})->kind, Kind::Started);
  // Ann leaves; Amy, still inside, starts anew.
  ASSERT_EQ(flag.Step(9, {amy})->kind, Kind::BrokenOff);
  // The step at 9 reports only the break, so Amy's attempt begins with the next one, at 9.02.
  // Nothing of Ann's time carries over: 14 is 4.98 s in and too soon, 14.02 completes the five
  // seconds.
  auto again = flag.Step(9.02, {amy});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->actor, 3);
  EXPECT_FALSE(flag.Step(14, {amy}));
  auto taken = flag.Step(14.02, {amy});
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->kind, Kind::Captured);
  EXPECT_FALSE(flag.Placed());
}

TEST(MatchRewardTest, TheResultAndThePlayGiveTheRewardAndOnlyRankedPlayMovesRankPoints) {
  struct Case {
    std::uint8_t outcome;
    std::int32_t kills, flags;
    bool mvp, ranked;
    server::match::MatchReward reward;
  } cases[] = {
      {2, 0, 0, false, true, {100, 60, 20, 10}},
      {1, 0, 0, false, true, {60, 40, 0, 10}},
      {0, 0, 0, false, true, {40, 30, -10, 10}},
      {2, 3, 2, true, true, {100 + 30 + 40 + 30, 60 + 15 + 20, 20, 10 + 6 + 10}},
      {2, 0, 0, false, false, {100, 60, 0, 10}},
      {0, 0, 0, false, false, {40, 30, 0, 10}},
  };
  for (const Case& c : cases) {
    // The outcome is turned into an int because a uint8_t would be streamed as a character.
    SCOPED_TRACE(testing::Message() << "outcome " << int{c.outcome} << (c.ranked ? ", ranked" : ""));
    server::match::Standing standing;
    standing.outcome = c.outcome;
    standing.kills = c.kills;
    standing.flags = c.flags;
    standing.mvp = c.mvp;
    server::match::MatchReward reward = server::match::RewardOf(standing, c.ranked);
    EXPECT_EQ(reward.coins, c.reward.coins);
    EXPECT_EQ(reward.experience, c.reward.experience);
    EXPECT_EQ(reward.rank_points, c.reward.rank_points);
    EXPECT_EQ(reward.expertise, c.reward.expertise);
  }
}

// The end push tells a victory as 2 and anything else as 0, since the
// client's title is a victory for every value but 0; the account still
// gets the draw's reward.
TEST(MatchRewardTest, TheEndPushTellsADrawAsNoVictory) {
  testing_support::ScratchFolder folder;
  server::Database database(folder.Path() / "server.db");
  server::match::MatchOutcome outcome;
  // The result doubles as the index into `standings`, which lets the checks below look a line up
  // by its outcome. Account and actor are one higher, so none of them is 0.
  for (std::uint8_t result : {0, 1, 2}) {
    server::match::Standing line;
    line.actor = result + 1;
    line.entrant.account = result + 1;
    line.outcome = result;
    outcome.standings.push_back(line);
  }
  struct Case {
    std::uint8_t outcome, status;
    bool win;
  } cases[] = {{0, 0, false}, {1, 0, false}, {2, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "outcome " << int{c.outcome});
    GameProtocol::GAM::GAM8_Push push =
        server::match::GrantReward(database, outcome.standings[c.outcome], outcome);
    EXPECT_EQ(push.MatchStatus, c.status);
    EXPECT_EQ((*push.StatisticPlayers)[c.outcome].IsWin, c.win);
    EXPECT_EQ(push.MoneyReward, server::match::RewardOf(outcome.standings[c.outcome], false).coins);
  }
}

}  // namespace
