#pragma once
// What the server needs of a match map: the platforms that stop heroes and
// bullets, and the points where heroes start, the flag stands and items and
// boxes appear. It is read from the same map file the client draws, so both
// sides agree on every place.
//
// World units, y up, already shifted by the map's "origin_x" / "origin_y":
// the offset at which the match scene places the map, so that a point here
// is where the client shows it. Spawn, flag and item points are ground-level
// points: a hero whose feet are there stands on the ground.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/math.h"

namespace server::match {

struct Platform {
  engine::Rect box;
  bool soft = false;  // one way: a hero jumps up through it and may drop down
  bool lid = false;   // the map's ceiling ("lid"): it keeps heroes in, and what falls from the sky passes it
};

struct MapGeometry {
  // Reads a .tmj file; throws engine::MapError naming the file when it cannot
  // be read or lacks what a match needs (platforms, spawn points).
  static MapGeometry Load(const std::string& tmj_path);

  std::int32_t map_id = 0;
  bool death_match = false;         // the map's "mode" is "death"
  float fall_y = -10;               // a hero whose feet pass below this has fallen off
  std::vector<Platform> platforms;  // the layers "ground" (hard) and "soft"
  // By the team number in the object name spawn_<team>_<n>, in the order of n.
  std::map<int, std::vector<engine::Vec2>> spawns;
  std::vector<engine::Vec2> flags;  // in the order of their "order" property
  std::int32_t flag_radius = 2;     // capture radius, the flags' "radius" property
  std::vector<engine::Vec2> items;
  std::vector<engine::Rect> boxes;
  // The kind of each box (its "box" property: 98 barrel, 95 explosive box),
  // beside `boxes`.
  std::vector<std::uint8_t> box_kinds;
};

}  // namespace server::match
