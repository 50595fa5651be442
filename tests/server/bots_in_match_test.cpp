// Computer players in a whole match on each map, against one player who
// has arrived and stands still: they cross the map, take flags or score
// kills, and win before the clock runs out.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "server/match/match.h"

namespace {

using server::match::Entrant;
using server::match::Match;
using server::match::MatchRules;

class SilentOutbox : public server::match::MatchOutbox {
 public:
  void Push(std::int32_t, const GameProtocol::Protocol::PushBase&) override {}
  void Event(std::int32_t, const wire::EventData&) override {}
};

TEST(BotsInMatchTest, ComputerPlayersBeatAPlayerWhoStandsStillOnEveryMap) {
  struct Case {
    const char* map;
    std::vector<std::uint8_t> teams;  // the player first
  };
  for (const Case& each : {Case{"Map1v1", {1, 2}}, Case{"Map2v2", {1, 1, 2, 2}}, Case{"Map1v3", {1, 2, 2, 2}},
                           Case{"DeathMap", {0, 0, 0, 0}}}) {
    auto map = server::match::MapGeometry::Load(std::string(QC_SOURCE_ASSETS) + "/maps/" + each.map + ".tmj");
    std::vector<Entrant> entrants;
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

    ASSERT_TRUE(match.Ended()) << each.map << ": no side won in time";
    for (const auto& standing : match.Outcome()->standings) {
      bool computer = standing.entrant.account < 0;
      if (standing.actor == player) {
        EXPECT_EQ(standing.outcome, 0) << each.map;
      }
      if (computer && each.teams[0] != 0 && standing.entrant.team != each.teams[0]) {
        EXPECT_EQ(standing.outcome, 2) << each.map;
      }
    }
  }
}

}  // namespace
