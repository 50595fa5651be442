#pragma once
// What a finished match gives each of its human players: coins, experience
// (a level every 100), rank points in ranked play (a rank every 100, up to rank 15) and
// hero expertise, by the result and by the player's kills and flags. They
// are written to the account at once, so that the lobby shows them when
// the player is back, and told in the end push with every player's line.
#include <cstdint>

#include "protocol/gam/gam_messages.h"
#include "server/match/match.h"

namespace server {
class Database;
}

namespace server::match {

struct MatchReward {
  std::int32_t coins = 0;
  std::int32_t experience = 0;
  std::int32_t rank_points = 0;  // may be negative: a defeat costs points
  std::int32_t expertise = 0;
};

// The reward of one line of the result; rank points only in a ranked match.
MatchReward RewardOf(const Standing& standing, bool ranked);

// Writes the reward of `mine` (a human player's line) to its account and
// returns that player's end push. The caller's transaction holds the writes.
GameProtocol::GAM::GAM8_Push GrantReward(Database& database, const Standing& mine,
                                         const MatchOutcome& outcome);

}  // namespace server::match
