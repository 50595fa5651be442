#pragma once
// Which map a match is played on. No message names the map: matchmaking
// stores the mode's "MapID" and the match scene loads the map of that id,
// next to itself. The server reads the same table to pick the map file.
#include <cstdint>
#include <string_view>

namespace match {

struct MapChoice {
  std::string_view scene;  // the map scene, also the name of its file in maps/
  bool death_match = false;
};

// 3 the death match, 2 two against two, 0 one against three, any other one
// against one.
MapChoice MapOfMode(int32_t map_id);

}  // namespace match
