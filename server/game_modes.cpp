/*
 * Looks PvP modes up in one constant table. Find matches a row on join mode and players together,
 * and ForCreatedRoom falls back to a fixed row when no pair matches. SideOf doesn't read the
 * table: it works out a seat's team from the map id and the seat number.
 */
#include "server/game_modes.h"

#include <array>

namespace server {
namespace {

constexpr const char* kFlagRules =
    "A flag appears and unlocks after a few seconds. Stand in its circle until it is yours; the side with "
    "more "
    "flags when time runs out wins.";

// ForCreatedRoom takes rows 0 and 3 by position as its fallbacks, so the 1v1 mode must stay first
// and the death match fourth.
constexpr std::array<GameModes::Mode, 4> kModes{{
    {0, 2, GameModes::kMap1v1, "Map1v1", "1vs1 Capture Flag", 5, kFlagRules},
    {0, 4, GameModes::kMap1v3, "Map1v3", "1vs3 Capture Flag", 5,
     "One hero against a side of three. Stand in the flag's circle until it is yours; more flags wins."},
    {GameModes::kRankedJoinMode, GameModes::kRankedPlayers, GameModes::kMap2v2, "Map2v2", "2vs2 Capture Flag",
     5, kFlagRules},
    {1, 4, GameModes::kDeathMap, "DeathMap", "4FFA Death Match", 5,
     "Every hero for itself. Knock out the others as often as you can; the most knock-outs wins."},
}};

}  // namespace

std::span<const GameModes::Mode> GameModes::All() { return kModes; }

std::optional<GameModes::Mode> GameModes::Find(std::uint8_t join_mode, std::uint8_t players) {
  for (const Mode& mode : kModes) {
    if (mode.join_mode == join_mode && mode.players == players) return mode;
  }
  return std::nullopt;
}

GameModes::Mode GameModes::ForCreatedRoom(std::uint8_t join_mode, std::uint8_t players) {
  if (auto mode = Find(join_mode, players)) return *mode;
  // The copy keeps the room's own numbers: join mode 7 with 3 players gives the DeathMap row with
  // join_mode 7 and players 3.
  Mode mode = players == 2 ? kModes[0] : kModes[3];
  mode.join_mode = join_mode;
  mode.players = players;
  return mode;
}

std::int32_t GameModes::SideOf(std::int16_t map_id, std::size_t seat) {
  switch (map_id) {
    case kMap2v2: return seat < 2 ? 1 : 2;                       // seats 0 and 1 against 2 and 3
    case kMap1v3: return seat == 0 ? 1 : 2;                      // one against three
    case kDeathMap: return static_cast<std::int32_t>(seat) + 1;  // every player alone
    // The 1v1 map and unknown ids alternate: seats 0, 1, 2 get sides 1, 2, 1.
    default: return static_cast<std::int32_t>(seat % 2) + 1;
  }
}

}  // namespace server
