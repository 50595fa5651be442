/*
 * Reads a Tiled map file into the platforms, spawns, flags, items and boxes a match plays on, all
 * in world units. Load walks the object layers and sorts each object by its layer's name, skipping
 * layers it does not know. Spawns and flags are first gathered with their numbers and put in order
 * only after the walk, since the file may list them in any order. A map that breaks a rule throws
 * MapError with the file's path.
 */
#include "server/match/map_geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/maps/tiled_map.h"

namespace server::match {
namespace {

using engine::MapError;
using engine::Rect;
using engine::TiledMap;
using engine::Vec2;

// A rectangle object in world units: Tiled gives its top left in pixels, y down.
Rect WorldRect(const TiledMap& map, Vec2 origin, Vec2 pixel_position, Vec2 pixel_size) {
  float ppu = map.PixelsPerUnit();
  // With y down, adding the height gives the bottom edge. At 32 pixels a unit, a 64 by 32
  // rectangle at (32, 64) has its bottom left at pixel (32, 96) and becomes 2 by 1 units.
  Vec2 bottom_left = map.ToWorld({pixel_position.x, pixel_position.y + pixel_size.y}) + origin;
  return {bottom_left.x, bottom_left.y, pixel_size.x / ppu, pixel_size.y / ppu};
}

// The team number of "spawn_<team>_<n>", and n; false for any other name.
bool ParseSpawnName(const std::string& name, int& team, int& seat) {
  constexpr std::string_view kPrefix = "spawn_";
  if (!name.starts_with(kPrefix)) return false;
  const char* begin = name.data() + kPrefix.size();
  const char* end = name.data() + name.size();
  auto [after_team, team_error] = std::from_chars(begin, end, team);
  // The test against `end` must come before the character is read. "spawn_1" fails here, while
  // "spawn_1_2b" fails below because text is left after the number.
  if (team_error != std::errc() || after_team == end || *after_team != '_') return false;
  auto [after_seat, seat_error] = std::from_chars(after_team + 1, end, seat);
  return seat_error == std::errc() && after_seat == end;
}

}  // namespace

MapGeometry MapGeometry::Load(const std::string& tmj_path) {
  TiledMap map = TiledMap::Load(tmj_path);
  auto fail = [&](const std::string& what) { throw MapError(tmj_path + ": " + what); };

  MapGeometry geometry;
  geometry.map_id = static_cast<std::int32_t>(std::lround(map.properties.Number("map_id", 0)));
  geometry.death_match = map.properties.Text("mode") == "death";
  geometry.fall_y = map.properties.Number("fall_y", geometry.fall_y);
  // Added to points and rectangles alike, so that the whole map shifts together.
  Vec2 origin{map.properties.Number("origin_x", 0), map.properties.Number("origin_y", 0)};

  std::map<int, std::vector<std::pair<int, Vec2>>> seated_spawns;
  std::vector<std::pair<float, Vec2>> ordered_flags;
  bool flag_radius_read = false;
  for (const TiledMap::Layer& layer : map.layers) {
    if (layer.kind != TiledMap::Layer::Kind::Objects) continue;
    for (const TiledMap::Object& object : layer.objects) {
      Vec2 pixels = object.position + layer.offset;
      Vec2 point = map.ToWorld(pixels) + origin;
      if (layer.name == "ground" || layer.name == "soft") {
        // WorldRect keeps only a position and a size, so a rotation would be lost without notice.
        if (object.shape != TiledMap::Object::Shape::Rectangle || object.rotation != 0)
          fail("platform \"" + object.name + "\" must be an unrotated rectangle");
        geometry.platforms.push_back(
            {WorldRect(map, origin, pixels, object.size), layer.name == "soft", object.name == "lid"});
      } else if (layer.name == "spawns") {
        int team = 0, seat = 0;
        if (!ParseSpawnName(object.name, team, seat))
          fail("spawn point \"" + object.name + "\" is not named spawn_<team>_<n>");
        seated_spawns[team].emplace_back(seat, point);
      } else if (layer.name == "flags") {
        // A flag without an order takes the number of flags read before it, so flags with no
        // orders at all keep the file's order.
        ordered_flags.emplace_back(
            object.properties.Number("order", static_cast<float>(ordered_flags.size())), point);
        // One radius serves all flags, and the first flag read decides it; if that one names none,
        // the default stays.
        if (!flag_radius_read) {
          geometry.flag_radius = static_cast<std::int32_t>(
              std::lround(object.properties.Number("radius", static_cast<float>(geometry.flag_radius))));
          flag_radius_read = true;
        }
      } else if (layer.name == "items") {
        geometry.items.push_back(point);
      } else if (layer.name == "boxes") {
        geometry.boxes.push_back(WorldRect(map, origin, pixels, object.size));
        // Pushed together with the rectangle above, so that a box and its kind share one index.
        geometry.box_kinds.push_back(
            static_cast<std::uint8_t>(std::lround(object.properties.Number("box", 98))));
      }
    }
  }

  for (auto& [team, points] : seated_spawns) {
    // Only the order of the seat numbers counts, not their values: seats 5, 1 and 2 end up at
    // indexes 2, 0 and 1. Equal seats keep the file's order.
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [seat, point] : points) geometry.spawns[team].push_back(point);
  }
  std::stable_sort(ordered_flags.begin(), ordered_flags.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [order, point] : ordered_flags) geometry.flags.push_back(point);

  if (geometry.platforms.empty()) fail("no platforms in the layers \"ground\" or \"soft\"");
  if (geometry.spawns.empty()) fail("no spawn points");
  return geometry;
}

}  // namespace server::match
