#pragma once
// The PvP modes: which map a matchmaking request (join mode, players) plays,
// and which side each seat of a map is on. The client never names the map,
// so each (join mode, players) pair means exactly one map.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace server {

class GameModes {
 public:
  struct Mode {
    std::uint8_t join_mode = 0;
    std::uint8_t players = 0;
    std::int16_t map_id = 0;
    const char* map_name = "";
    const char* description = "";  // four characters, a blank, the name
    std::int32_t minutes = 0;      // the match's length
    const char* note = "";         // the rules, as the mode guide shows them
  };

  static constexpr std::int16_t kMap1v3 = 0, kMap1v1 = 1, kMap2v2 = 2, kDeathMap = 3;
  // Ranked: a team of two, or anyone, against the other side of the 2v2 map.
  static constexpr std::uint8_t kRankedJoinMode = 2, kRankedPlayers = 4;

  static std::span<const Mode> All();
  static std::optional<Mode> Find(std::uint8_t join_mode, std::uint8_t players);
  // A room made by a player (challenge): the mode of its pair when there is
  // one, else the one-on-one map for two and the death match for more.
  static Mode ForCreatedRoom(std::uint8_t join_mode, std::uint8_t players);
  // The side (team id, from 1) of a seat (from 0) on a map.
  static std::int32_t SideOf(std::int16_t map_id, std::size_t seat);
};

}  // namespace server
