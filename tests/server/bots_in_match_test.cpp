// Computer players in a whole match on each map, against one player who
// has arrived and stands still: they cross the map, take flags or score
// kills, and win before the clock runs out. On every hero they cast both
// skills, with the extra snapshots of the clone and the turret.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "server/match/match.h"

namespace {

using server::match::Entrant;
using server::match::Match;
using server::match::MatchRules;

// Throws away what the match sends, so the test that uses it judges by the match's own state,
// Ended and Outcome.
class SilentOutbox : public server::match::MatchOutbox {
 public:
  void Push(std::int32_t, const GameProtocol::Protocol::PushBase&) override {}
  void Event(std::int32_t, const wire::EventData&) override {}
};

// No wall clock is involved: the loop advances the match in 0.1 s steps of its own time, with a
// fixed seed of 17.
TEST(BotsInMatchTest, ComputerPlayersBeatAPlayerWhoStandsStillOnEveryMap) {
  struct Case {
    const char* map;
    std::vector<std::uint8_t> teams;  // the player first
  };
  for (const Case& each : {Case{"Map1v1", {1, 2}}, Case{"Map2v2", {1, 1, 2, 2}}, Case{"Map1v3", {1, 2, 2, 2}},
                           Case{"DeathMap", {0, 0, 0, 0}}}) {
    auto map = server::match::MapGeometry::Load(std::string(QC_SOURCE_ASSETS) + "/maps/" + each.map + ".tmj");
    std::vector<Entrant> entrants;
    // Seat 0 is the player with account 1; seats 1 to 3 get accounts -1 to -3, and the sign is
    // what tells a computer player apart in the checks below. The heroes come out as 0, 3, 6 and
    // 9.
    for (std::size_t seat = 0; seat < each.teams.size(); ++seat) {
      Entrant entrant;
      entrant.account = seat == 0 ? 1 : -static_cast<std::int64_t>(seat);
      entrant.nickname = fmt::format("seat {}", seat);
      entrant.hero = static_cast<std::uint8_t>(seat * 3 % 12);
      entrant.team = each.teams[seat];
      entrants.push_back(entrant);
    }
    SilentOutbox outbox;
    MatchRules rules;
    Match match(map, entrants, rules, 17, outbox);
    std::int32_t player = match.ActorOf(1);
    match.Arrive(player);
    for (double t = 0; t < static_cast<double>(rules.seconds) && !match.Ended(); t += 0.1) match.Advance(0.1);

    // An assertion that stops the test, since Outcome() is dereferenced right after it.
    ASSERT_TRUE(match.Ended()) << each.map << ": no side won in time";
    for (const auto& standing : match.Outcome()->standings) {
      bool computer = standing.entrant.account < 0;
      if (standing.actor == player) {
        EXPECT_EQ(standing.outcome, 0) << each.map;
      }
      // On Map2v2 seat 1 is a computer on the player's own side, so it is passed over here. On
      // DeathMap every team is 0 and there are no sides to compare, so only the player's own
      // outcome is checked.
      if (computer && each.teams[0] != 0 && standing.entrant.team != each.teams[0]) {
        EXPECT_EQ(standing.outcome, 2) << each.map;
      }
    }
  }
}

// Hears the snapshots relayed to the player, by their sender.
class SnapshotOutbox : public server::match::MatchOutbox {
 public:
  void Push(std::int32_t, const GameProtocol::Protocol::PushBase&) override {}
  void Event(std::int32_t, const wire::EventData& event) override {
    // Other events are ignored. Parameter 33 is read as the sender's actor number and 27 as the
    // serialized snapshot; an event that lacks either, or holds another type there, is dropped
    // before the values are dereferenced.
    if (event.code != 253) return;
    const auto* sender = event.parameters.Find(33);
    const auto* body = event.parameters.Find(27);
    if (!sender || !body || !sender->As<std::int32_t>() || !body->As<wire::Custom>()) return;
    auto snapshot = Ravok::Controller::CharactersRequest::Desserialize(body->As<wire::Custom>()->body);
    heard.push_back({*sender->As<std::int32_t>(), snapshot});
  }
  struct Relayed {
    std::int32_t actor = 0;
    Ravok::Controller::CharactersRequest snapshot;
  };
  std::vector<Relayed> heard;
};

TEST(BotsInMatchTest, OnEveryHeroABotCastsBothSkillsAtAPlayerAndHurtsHim) {
  auto map = server::match::MapGeometry::Load(std::string(QC_SOURCE_ASSETS) + "/maps/DeathMap.tmj");
  for (std::uint8_t hero = 0; hero < 12; ++hero) {
    SCOPED_TRACE(fmt::format("hero {}", hero));
    std::vector<Entrant> entrants{{1, "player", 0, 0, 0, 0}, {-1, "bot", hero, 0, 0, 0}};
    SnapshotOutbox outbox;
    MatchRules rules;
    rules.kills_to_win = 100;  // it goes on while the bot keeps at the player
    Match match(map, entrants, rules, 31 + hero, outbox);
    match.Arrive(1);
    for (double t = 0; t < 60 && !match.Ended(); t += 0.1) match.Advance(0.1);
    // The state is folded to 7 or 0, so {0, 3} means action 3 in any state other than 7. Only
    // actor 2, the bot, is counted.
    std::set<std::pair<int, int>> seen;  // state, action
    for (const auto& relayed : outbox.heard)
      if (relayed.actor == 2) seen.insert({relayed.snapshot.State == 7 ? 7 : 0, relayed.snapshot.Action});
    EXPECT_TRUE(seen.contains({0, 3})) << "skill A";
    EXPECT_TRUE(seen.contains({0, 4})) << "skill B";
    bool poses = hero == 1 || hero == 3 || hero == 5 || hero == 6;
    // Equality checks both ways: heroes 1, 3, 5 and 6 have to send the pose, and the other eight
    // must not.
    EXPECT_EQ(seen.contains({0, 6}), poses) << "the prepare pose of skill A";
    EXPECT_EQ(seen.contains({7, 1}), hero == 6) << "the clone's shots";
    EXPECT_EQ(seen.contains({0, 9}), hero == 8) << "the turret's shots";
    const Match::Fighter* player = match.Find(1);
    // Deaths count as well as missing hp, because a player who died may be back at full hp when
    // the match stops.
    EXPECT_TRUE(player->deaths > 0 || player->hp < player->loadout.hp) << "the bot never hurt the player";
  }
}

}  // namespace
