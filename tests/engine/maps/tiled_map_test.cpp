/*
 * Parses a map asset and short inline JSON texts with TiledMap, then has MapBuilder turn the asset
 * into nodes and colliders and steps physics on them. The parsing tests need no scene, while the
 * building tests share a fixture with a runtime, a scene and named physics layers. Parsed objects
 * are in pixels with y down and built nodes are in units with y up, so the same object has
 * different numbers on the two sides.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/maps/map_builder.h"
#include "engine/maps/map_object.h"
#include "engine/maps/tile_layer_renderer.h"
#include "engine/maps/tiled_map.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace {

const std::string kMap = std::string(QC_TEST_ASSETS) + "/maps/test.tmj";

TEST(TiledMap, ReadsLayersObjectsTilesetsAndProperties) {
  TiledMap map = TiledMap::Load(kMap);
  EXPECT_EQ(map.width, 12);
  EXPECT_EQ(map.tile_height, 50);
  EXPECT_EQ(map.PixelsPerUnit(), 50);
  EXPECT_EQ(map.properties.Text("mode"), "duel");
  ASSERT_EQ(map.layers.size(), 3u) << "the group is flattened";
  const auto& ground = map.layers[0];
  EXPECT_EQ(ground.kind, TiledMap::Layer::Kind::Tiles);
  // Tiles lie row by row, so 7 * 12 + 3 is column 3 of row 7 in a map 12 tiles wide.
  EXPECT_EQ(ground.tiles[7 * 12 + 3], 1u);
  EXPECT_EQ(ground.tiles[0], 0u);
  EXPECT_EQ(map.TilesetFor(2)->name, "solid");
  // Tile id 0 marks an empty cell, so it belongs to no tileset and the lookup answers null.
  EXPECT_EQ(map.TilesetFor(0), nullptr);

  const auto& platforms = map.layers[1];
  EXPECT_FALSE(platforms.visible);
  ASSERT_EQ(platforms.objects.size(), 3u);
  EXPECT_EQ(platforms.objects[1].type, "SoftPlatform");
  EXPECT_TRUE(platforms.objects[1].properties.Flag("one_way", false));
  EXPECT_EQ(platforms.objects[2].shape, TiledMap::Object::Shape::Polygon);
  EXPECT_EQ(platforms.objects[2].points.size(), 3u);

  const auto& spawns = map.layers[2];
  EXPECT_EQ(spawns.offset, (Vec2{50, 0}));
  EXPECT_EQ(spawns.objects[0].shape, TiledMap::Object::Shape::Point);
  EXPECT_EQ(spawns.objects[0].properties.Number("team", 0), 1);
  EXPECT_EQ(spawns.objects[1].shape, TiledMap::Object::Shape::Tile);
  // The mirror flag stays in the stored id as its top bit, 0x80000000 | 2, so it has to be masked
  // off before the number is used to find a tile.
  EXPECT_EQ(spawns.objects[1].gid, 0x80000002u) << "tile 2, mirrored";
  // y up from the bottom left, in units of 50 pixels.
  EXPECT_EQ(map.ToWorld({100, 300}), (Vec2{2, 2}));
}

TEST(TiledMap, BrokenMapsAreRefusedNamingTheFile) {
  // Leaves the JSON object open: each case that uses it adds its own layers or tilesets and the
  // closing brace.
  const std::string good_head =
      R"({"orientation":"orthogonal","width":2,"height":1,"tilewidth":8,"tileheight":8,)";
  struct Case {
    // The message is a fragment to be found in the error text, so the words around it may change
    // freely.
    std::string text, message;
  };
  const Case cases[] = {
      {"{\"orientation\":", "parse error"},
      {R"({"orientation":"isometric","width":1,"height":1,"tilewidth":8,"tileheight":8,"layers":[]})",
       "not orthogonal"},
      {good_head + R"("layers":[{"type":"tilelayer","name":"a","width":2,"height":1,"data":[1]}]})",
       "layer 'a': 1 tiles for a 2-tile layer"},
      {good_head + R"("layers":[{"type":"tilelayer","name":"a","width":2,"height":1,"data":"AAAA",)"
                   R"("encoding":"base64","compression":"zlib"}]})",
       "compressed"},
      {good_head +
           R"("layers":[{"type":"objectgroup","name":"o","objects":[{"id":7,"polygon":[{"x":0,"y":0}]}]}]})",
       "layer 'o' object 7: a polygon needs three points"},
      {good_head + R"("layers":[{"type":"objectgroup","name":"o","objects":[{"id":8,"gid":0}]}]})",
       "layer 'o' object 8: \"gid\" is not a tile"},
      {good_head + R"("tilesets":[{"firstgid":1,"source":"gone.tsj"}],"layers":[]})", "maps/gone.tsj"},
      {R"({"orientation":"orthogonal","width":2,"height":1,"tilewidth":8,"layers":[]})", "no \"tileheight\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      TiledMap::Parse(c.text, "maps/broken.tmj");
      // Reached only if Parse returns. The failure is not fatal, so the remaining cases still run.
      ADD_FAILURE() << "read";
    } catch (const MapError& error) {
      std::string what = error.what();
      // The error may name the map or the tileset beside it, as for gone.tsj, so only their common
      // folder is looked for.
      EXPECT_NE(what.find("maps/"), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
  EXPECT_THROW(TiledMap::Load("no/such/map.tmj"), MapError);
}

TEST(TiledMap, Base64TilesAndExternalTilesets) {
  // Tile ids 1 and 0x80000002 (the second tile mirrored), little-endian.
  std::string text = R"({"orientation":"orthogonal","width":2,"height":1,"tilewidth":8,"tileheight":8,
    "tilesets":[{"firstgid":1,"source":"../tiles/set.tsj"}],
    "layers":[{"type":"tilelayer","name":"a","width":2,"height":1,"encoding":"base64","data":"AQAAAAIAAIA="}]})";
  std::string asked;
  // The callback supplies the tileset's text in place of a file and records the path it was asked
  // for.
  TiledMap map = TiledMap::Parse(text, "maps/a.tmj", [&](const std::string& path) {
    asked = path;
    return std::string(R"({"name":"set","image":"set.png","imagewidth":16,"imageheight":8,"tilewidth":8,)"
                       R"("tileheight":8,"columns":2,"tilecount":2})");
  });
  // The source is joined to the map's folder as it stands, with ".." kept.
  EXPECT_EQ(asked, "maps/../tiles/set.tsj");
  EXPECT_EQ(map.layers[0].tiles, (std::vector<uint32_t>{1, 0x80000002u}));
  // The tileset names its image relative to itself; the map keeps it relative to the map, so
  // "set.png" gains the tileset's "../tiles/".
  EXPECT_EQ(map.tilesets[0].image, "../tiles/set.png");
  // TileRect counts from 0 within the tileset: index 1 of two 8-pixel columns starts at x = 8.
  EXPECT_EQ(map.tilesets[0].TileRect(1), (Rect{8, 0, 8, 8}));
  // Here the ".." is folded and the extension dropped: maps/../tiles/set.png becomes tiles/set.
  EXPECT_EQ(MapBuilder::SpritePath("maps/a.tmj", map.tilesets[0].image), "tiles/set");
}

struct MapBuilding : ::testing::Test {
  MapBuilding() {
    // The layer table is global, so it is reset before and after each test to keep names from
    // leaking into others. "Soft" has to be named before a build, because an unknown layer name
    // makes the build throw.
    PhysicsLayers::Global().Reset();
    PhysicsLayers::Global().SetName(13, "Soft");
    // Makes an empty scene for whatever name is loaded, so the tests need no scene asset.
    runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
    scene = &runtime.LoadSceneNow("Test");
  }
  ~MapBuilding() override { PhysicsLayers::Global().Reset(); }
  Runtime runtime;
  Scene* scene = nullptr;
};

TEST_F(MapBuilding, ObjectsBecomeTaggedStaticCollidersAndTilesAreDrawn) {
  TiledMap map = TiledMap::Load(kMap);
  Node& root = MapBuilder::Build(map, "maps/test.tmj", scene->Root());
  // The root node takes the map file's name without folder or extension.
  EXPECT_EQ(root.Name(), "test");
  EXPECT_EQ(root.Find("ground")->GetComponent<TileLayerRenderer>()->TileCount(), 16);

  Node& ledge = *root.Find("platforms/ledge");
  EXPECT_EQ(ledge.Tag(), "SoftPlatform");
  // 13 is the number the fixture gave to "Soft".
  EXPECT_EQ(ledge.Layer(), 13);
  EXPECT_TRUE(ledge.GetComponent<Collider>()->IsOneWay());
  EXPECT_EQ(root.Find("platforms/floor")->Layer(), 8) << "from the layer's property";
  Rect bounds = ledge.GetComponent<Collider>()->Bounds();
  EXPECT_NEAR(bounds.x, 4, 1e-5f);
  EXPECT_NEAR(bounds.y, 4, 1e-5f);
  EXPECT_NEAR(bounds.width, 4, 1e-5f);
  EXPECT_NEAR(bounds.height, 1, 1e-5f);
  Node& spawn = *root.Find("spawns/spawn");
  EXPECT_EQ(spawn.WorldPosition(), (Vec2{2, 2})) << "with its layer's offset";
  EXPECT_EQ(spawn.GetComponent<MapObject>()->Properties().Number("team", 0), 1);
  EXPECT_EQ(spawn.GetComponent<Collider>(), nullptr);
  // A tile object: its tile drawn over its rectangle, which is solid.
  Node& prop = *root.Find("spawns/crate");
  EXPECT_EQ(prop.WorldPosition(), (Vec2{1, 1})) << "its bottom left";
  // The crate is one unit high, so its tile hangs from a child node one unit above the crate's own
  // origin.
  EXPECT_EQ(prop.Find("tile")->WorldPosition(), (Vec2{1, 2})) << "tiles draw from their top left";
  EXPECT_EQ(prop.Find("tile")->GetComponent<TileLayerRenderer>()->TileCount(), 1);
  Rect crate_bounds = prop.GetComponent<Collider>()->Bounds();
  EXPECT_NEAR(crate_bounds.x, 1, 1e-5f);
  EXPECT_NEAR(crate_bounds.y, 1, 1e-5f);
  EXPECT_NEAR(crate_bounds.width, 1, 1e-5f);

  PhysicsWorld& world = PhysicsWorld::Current();
  // 8448 is 8192 + 256, that is bits 13 and 8, so the query sees the two layers checked above.
  EXPECT_EQ(world.OverlapPoint({6, 4.5f}, 8448)->GetNode().Name(), "ledge");
  EXPECT_EQ(world.OverlapPoint({11.5f, 1.5f}, 8448)->GetNode().Name(), "ramp");
  EXPECT_EQ(world.OverlapPoint({10.5f, 2.5f}, 8448), nullptr) << "above the ramp's slope";

  // A body dropped on the floor rests on it.
  Node& crate = scene->Root().AddChild("crate");
  crate.SetLocalPosition({4, 3});
  // With rotation frozen the crate cannot tip over, so its height alone tells whether it rests.
  crate.AddComponent<RigidBody>().SetFreezeRotation(true);
  crate.AddComponent<BoxCollider>();
  // 100 steps of 0.02 make two seconds, time enough to fall from y = 3 and settle.
  for (int i = 0; i < 100; ++i) runtime.Step(0.02);
  EXPECT_NEAR(crate.WorldPosition().y, 1.5f, 0.05f);
}

TEST_F(MapBuilding, AnUnknownPhysicsLayerLeavesNothingBehind) {
  TiledMap map = TiledMap::Load(kMap);
  map.layers[1].objects[0].properties.Set("layer", "Lava");
  try {
    MapBuilder::Build(map, "maps/test.tmj", scene->Root());
    ADD_FAILURE() << "built";
  } catch (const MapError& error) {
    // The 1 is not the position in the list, which is 0 here.
    EXPECT_STREQ(error.what(), "maps/test.tmj: object 1: no physics layer 'Lava'");
  }
  // A build that throws must leave the parent as it was, with no half-built root under it.
  EXPECT_EQ(scene->Root().ChildCount(), 0u);
}

}  // namespace
