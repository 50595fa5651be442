// The server's reading of the match maps: the shipped maps put every hero
// start and flag on solid ground, and a small map shows the conversion from
// the file's pixels to world units and the refusals.
#include "server/match/map_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/maps/tiled_map.h"
#include "engine/scratch_folder.h"

namespace {

using server::match::MapGeometry;

// Whether a ground-level point lies on the top of a platform.
bool StandsOnPlatform(const MapGeometry& map, engine::Vec2 point) {
  // World heights grow upward, so a platform's top is y + height: a box at -1 of height 0.5 has
  // its top at -0.5. Both ends of the top count as on it, and heights may differ by less than 0.01
  // to allow for float rounding.
  for (const auto& platform : map.platforms) {
    const engine::Rect& box = platform.box;
    if (point.x >= box.x && point.x <= box.x + box.width && std::abs(point.y - (box.y + box.height)) < 0.01f)
      return true;
  }
  return false;
}

// What one shipped map must load as; each entry in the list below runs the test once.
struct ShippedMap {
  const char* file;
  std::int32_t map_id;
  bool death_match;
  std::size_t starts;  // spawn points over all teams
};

// Adds nothing to the base class, but gives the parameterised tests their name.
class ShippedMapTest : public ::testing::TestWithParam<ShippedMap> {};

TEST_P(ShippedMapTest, PutsStartsAndFlagsOnTheGround) {
  const ShippedMap& expected = GetParam();
  MapGeometry map = MapGeometry::Load(std::string(QC_SOURCE_ASSETS) + "/maps/" + expected.file);
  EXPECT_EQ(map.map_id, expected.map_id);
  EXPECT_EQ(map.death_match, expected.death_match);
  EXPECT_FLOAT_EQ(map.fall_y, -10);
  // Summed over the teams and compared with a minimum, so a map may gain spawn points without
  // breaking the test.
  std::size_t starts = 0;
  for (const auto& [team, points] : map.spawns) {
    starts += points.size();
    for (engine::Vec2 point : points)
      EXPECT_TRUE(StandsOnPlatform(map, point))
          << "spawn of team " << team << " at " << point.x << ", " << point.y;
  }
  EXPECT_GE(starts, expected.starts);
  // Flags are present exactly when the map is not a death match.
  EXPECT_EQ(map.flags.empty(), expected.death_match);
  for (engine::Vec2 flag : map.flags) EXPECT_TRUE(StandsOnPlatform(map, flag)) << flag.x << ", " << flag.y;
  EXPECT_FALSE(map.items.empty());
  // The two lists run in parallel: the kind at an index belongs to the box at the same index.
  EXPECT_EQ(map.boxes.size(), map.box_kinds.size());
  for (std::uint8_t kind : map.box_kinds) EXPECT_TRUE(kind == 95 || kind == 98) << int(kind);
  // Every map has platforms to drop through.
  EXPECT_TRUE(std::ranges::any_of(map.platforms, [](const auto& p) { return p.soft; }));
}

// The id 0 of Map1v3 is a real id, not a sign of a missing one.
INSTANTIATE_TEST_SUITE_P(Maps, ShippedMapTest,
                         ::testing::Values(ShippedMap{"Map1v1.tmj", 1, false, 2},
                                           ShippedMap{"Map2v2.tmj", 2, false, 4},
                                           ShippedMap{"Map1v3.tmj", 0, false, 4},
                                           ShippedMap{"DeathMap.tmj", 3, true, 4}));

// A map of 10 x 4 tiles of 50 pixels at 100 pixels a unit: 5 x 2 units.
std::string SmallMap(const std::string& spawn_name) {
  // The text is cut in two around the first spawn's name, so a caller can pass a good or a bad
  // one. That spawn stands before spawn_1_0, and flag_b with order 1 before flag_a with order 0,
  // so a reader that kept the file's order would be caught.
  return R"({"type":"map","orientation":"orthogonal","renderorder":"right-down","infinite":false,
  "width":10,"height":4,"tilewidth":50,"tileheight":50,"tilesets":[],
  "properties":[{"name":"map_id","type":"int","value":2},{"name":"origin_x","type":"float","value":-2.5},
                {"name":"origin_y","type":"float","value":-1},{"name":"fall_y","type":"float","value":-4}],
  "layers":[
   {"type":"objectgroup","name":"ground","objects":[
     {"id":1,"name":"floor","type":"HardPlatform","x":0,"y":150,"width":500,"height":50,"rotation":0,"visible":true}]},
   {"type":"objectgroup","name":"soft","objects":[
     {"id":2,"name":"board","type":"SoftPlatform","x":100,"y":50,"width":200,"height":25,"rotation":0,"visible":true}]},
   {"type":"objectgroup","name":"spawns","objects":[
     {"id":3,"name":")" +
         spawn_name + R"(","x":300,"y":150,"point":true,"width":0,"height":0,"rotation":0,"visible":true},
     {"id":4,"name":"spawn_1_0","x":100,"y":150,"point":true,"width":0,"height":0,"rotation":0,"visible":true}]},
   {"type":"objectgroup","name":"flags","objects":[
     {"id":5,"name":"flag_b","x":400,"y":150,"point":true,"width":0,"height":0,"rotation":0,"visible":true,
      "properties":[{"name":"order","type":"int","value":1},{"name":"radius","type":"int","value":3}]},
     {"id":6,"name":"flag_a","x":200,"y":150,"point":true,"width":0,"height":0,"rotation":0,"visible":true,
      "properties":[{"name":"order","type":"int","value":0},{"name":"radius","type":"int","value":3}]}]},
   {"type":"objectgroup","name":"boxes","objects":[
     {"id":7,"name":"box_0","x":50,"y":100,"width":50,"height":50,"rotation":0,"visible":true,
      "properties":[{"name":"box","type":"int","value":95}]}]}
  ]})";
}

// The file measures y downward from the top, the world upward. A box becomes x / 100 - 2.5 and
// (200 - y - height) / 100 - 1, where 200 is the map's height in pixels.
TEST(MapGeometryTest, ConvertsPixelsToPlacedWorldUnits) {
  testing_support::ScratchFolder folder;
  MapGeometry map = MapGeometry::Load(folder.Write("small.tmj", SmallMap("spawn_1_1")).string());
  EXPECT_EQ(map.map_id, 2);
  EXPECT_FLOAT_EQ(map.fall_y, -4);
  ASSERT_EQ(map.platforms.size(), 2u);
  // The floor's top is 0.5 units above the map's bottom, shifted down by 1.
  EXPECT_EQ(map.platforms[0].box, (engine::Rect{-2.5f, -1, 5, 0.5f}));
  EXPECT_FALSE(map.platforms[0].soft);
  // The board: 100 / 100 - 2.5 = -1.5 across and (200 - 50 - 25) / 100 - 1 = 0.25 up. Such halves
  // and quarters are exact in a float, so EXPECT_EQ needs no tolerance.
  EXPECT_EQ(map.platforms[1].box, (engine::Rect{-1.5f, 0.25f, 2, 0.25f}));
  EXPECT_TRUE(map.platforms[1].soft);
  // Seats in the order of their number, not of the file.
  ASSERT_EQ(map.spawns.at(1).size(), 2u);
  // spawn_1_0, second in the file, at x = 100 / 100 - 2.5 = -1.5. at() throws if team 1 is absent,
  // which fails the test instead of adding an empty entry.
  EXPECT_EQ(map.spawns.at(1)[0], (engine::Vec2{-1.5f, -0.5f}));
  EXPECT_EQ(map.spawns.at(1)[1], (engine::Vec2{0.5f, -0.5f}));
  ASSERT_EQ(map.flags.size(), 2u);
  // flag_a at 200 pixels comes first by its order property.
  EXPECT_EQ(map.flags[0], (engine::Vec2{-0.5f, -0.5f}));
  // The radius is taken as written, not divided by the pixels per unit.
  EXPECT_EQ(map.flag_radius, 3);
  ASSERT_EQ(map.boxes.size(), 1u);
  // Here 50 / 100 - 2.5 = -2, and (200 - 100 - 50) / 100 - 1 = -0.5, the height of the floor's
  // top.
  EXPECT_EQ(map.boxes[0], (engine::Rect{-2, -0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(map.box_kinds[0], 95);
}

TEST(MapGeometryTest, RefusalsNameTheFile) {
  testing_support::ScratchFolder folder;
  // The same map loads in the test above with spawn_1_1, so the spawn's name alone is what gets it
  // refused.
  std::string bad = folder.Write("bad.tmj", SmallMap("start_one")).string();
  // One file that can be read but not accepted, and one that was never written; both must end in a
  // MapError.
  for (const std::string& path : {bad, (folder / "missing.tmj").string()}) {
    try {
      MapGeometry::Load(path);
      // Does not stop the loop, so the second path is still tried when the first is wrongly read.
      ADD_FAILURE() << path << " was read";
    } catch (const engine::MapError& error) {
      // The message must hold the whole path, so that whoever runs the server can tell which map
      // was refused.
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
}

}  // namespace
