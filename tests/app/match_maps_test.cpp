// The four match maps, as the match and the server read them (the
// conventions are in docs/assets.md, "Maps"): each is found by the name its
// "MapID" picks, carries a spawn point for every seat of every side, flag
// places where its mode has a flag, and puts every spawn on level ground in
// the physics world that the map builds, the one-against-one map's for two
// units on both sides, with its flags, pickups and boxes on surfaces.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "engine/maps/map_builder.h"
#include "engine/maps/map_object.h"
#include "engine/maps/tiled_map.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/game_host.h"

namespace {

using engine::TiledMap;
using engine::Vec2;

struct MatchMap {
  const char* name;
  int map_id;        // the "MapID" that loads it
  const char* mode;  // "flag" or "death"
  float level;       // how far the ground under each spawn runs level on both sides
};
constexpr MatchMap kMaps[] = {{"Map1v1", 1, "flag", 2},
                              {"Map2v2", 2, "flag", 1},
                              {"Map1v3", 0, "flag", 1},
                              {"DeathMap", 3, "death", 1}};

constexpr uint32_t kGroundMask = 8448;  // hard and soft platforms, as the ground check asks
constexpr int kGroundLayer = 8, kPlayerLayer = 9, kSoftLayer = 13;

struct Host {
  Host() {
    options.window = false;
    options.asset_root = QC_BUILT_ASSETS;
    host = std::make_unique<engine::GameHost>(options);
    std::string error;
    opened = host->Open(&error);
    EXPECT_TRUE(opened) << error;
    static bool set_up = false;
    if (!set_up) app::SetUpGame();
    set_up = true;
  }
  engine::HostOptions options;
  std::unique_ptr<engine::GameHost> host;
  bool opened = false;
};

TiledMap LoadMap(const MatchMap& entry) {
  return TiledMap::Load(std::string(QC_BUILT_ASSETS) + "/maps/" + entry.name + ".tmj");
}

// Objects of a type, in world units: the map's bottom left at its origin.
std::vector<const TiledMap::Object*> ObjectsOf(const TiledMap& map, const std::string& type) {
  std::vector<const TiledMap::Object*> found;
  for (const auto& layer : map.layers)
    for (const auto& object : layer.objects)
      if (object.type == type) found.push_back(&object);
  return found;
}

Vec2 World(const TiledMap& map, Vec2 pixels) {
  return map.ToWorld(pixels) +
         Vec2{map.properties.Number("origin_x", 0), map.properties.Number("origin_y", 0)};
}

// A body of a hero's size and weight, falling at `speed`, its centre at `at`
// (its feet 0.6 below).
constexpr float kGravity = 9.81f, kHeroGravityScale = 3;
engine::Node& DropHero(engine::Scene& scene, Vec2 at, float speed) {
  engine::Node& hero = scene.Root().AddChild("hero");
  hero.SetLocalPosition(at);
  hero.SetLayer(kPlayerLayer);
  auto& body = hero.AddComponent<engine::RigidBody>();
  body.SetFreezeRotation(true);
  body.SetGravityScale(kHeroGravityScale);
  body.SetVelocity({0, -speed});
  hero.AddComponent<engine::BoxCollider>().SetSize({0.8f, 1.2f});
  return hero;
}

TEST(MatchMaps, EachCarriesWhatTheMatchReads) {
  Host host;
  ASSERT_TRUE(host.opened);
  for (const MatchMap& entry : kMaps) {
    SCOPED_TRACE(entry.name);
    TiledMap map;
    ASSERT_NO_THROW(map = LoadMap(entry));
    EXPECT_EQ(map.properties.Number("map_id", -1), entry.map_id);
    EXPECT_EQ(map.properties.Text("mode"), entry.mode);
    // Every map spans the camera's reach, centred on the world's origin.
    EXPECT_EQ(map.PixelSize() / map.PixelsPerUnit(), (Vec2{40, 18}));
    EXPECT_EQ(World(map, {0, map.PixelSize().y}), (Vec2{-20, -9}));
    EXPECT_LT(map.properties.Number("fall_y", 0), -9) << "the fall line lies below the map";

    for (const auto& tileset : map.tilesets)
      EXPECT_TRUE(engine::SpriteCache::Exists(
          engine::MapBuilder::SpritePath(std::string("maps/") + entry.name + ".tmj", tileset.image)))
          << tileset.image;
    for (const char* backdrop : {"backdrop_sky", "backdrop_far", "backdrop_near"})
      EXPECT_TRUE(engine::SpriteCache::Exists(map.properties.Text(backdrop))) << backdrop;

    // A spawn point for every seat of every side; in death match every
    // player is a side of his own and may use any spawn.
    std::map<int, int> spawns;
    for (const auto* spawn : ObjectsOf(map, "Spawn"))
      spawns[static_cast<int>(spawn->properties.Number("team", -1))]++;
    int players = static_cast<int>(map.properties.Number("players", 0));
    if (std::string(entry.mode) == "flag") {
      int one = static_cast<int>(map.properties.Number("seats_team_1", 0));
      int two = static_cast<int>(map.properties.Number("seats_team_2", 0));
      EXPECT_EQ(one + two, players);
      EXPECT_GE(spawns[1], one);
      EXPECT_GE(spawns[2], two);
      EXPECT_EQ(spawns.count(0), 0u) << "a flag map's spawns belong to a side";
    } else {
      EXPECT_GE(spawns[0], players);
      EXPECT_EQ(spawns.size(), 1u) << "a death match's spawns belong to nobody";
    }

    auto flags = ObjectsOf(map, "FlagPoint");
    if (std::string(entry.mode) == "flag") {
      EXPECT_FALSE(flags.empty());
      for (const auto* flag : flags) {
        float radius = flag->properties.Number("radius", 0);
        EXPECT_GT(radius, 0);
        EXPECT_EQ(radius, std::floor(radius)) << "the flag push carries a whole radius";
      }
    } else {
      EXPECT_TRUE(flags.empty());
    }
    EXPECT_FALSE(ObjectsOf(map, "ItemSpot").empty());
    for (const auto* box : ObjectsOf(map, "BoxSpot")) {
      int kind = static_cast<int>(box->properties.Number("box", 0));
      EXPECT_TRUE(kind == 95 || kind == 98) << "box " << box->id << " is " << kind;
    }
  }
}

// The map as a scene builds it: platforms on the layers the ground check
// asks for, the soft ones passable from below yet holding a hero that lands
// on them at full speed, and every spawn on level, open ground where a hero
// dropped on it comes to rest.
TEST(MatchMaps, TheBuiltWorldHoldsSpawnsPlacesAndBoards) {
  Host host;
  ASSERT_TRUE(host.opened);
  for (const MatchMap& entry : kMaps) {
    SCOPED_TRACE(entry.name);
    TiledMap map = LoadMap(entry);
    engine::Scene& scene = host.host->GetRuntime().LoadSceneNow(std::string("MapPreview") + entry.name);
    engine::Node* root = scene.Root().FindDescendant(entry.name);
    ASSERT_NE(root, nullptr);
    int hard = 0, soft = 0;
    for (auto* object : host.host->GetRuntime().FindAll<engine::MapObject>()) {
      engine::Node& node = object->GetNode();
      if (node.Tag() == "HardPlatform") {
        ++hard;
        EXPECT_EQ(node.Layer(), kGroundLayer) << node.Name();
        ASSERT_NE(node.GetComponent<engine::Collider>(), nullptr) << node.Name();
        EXPECT_FALSE(node.GetComponent<engine::Collider>()->IsOneWay()) << node.Name();
      } else if (node.Tag() == "SoftPlatform") {
        ++soft;
        EXPECT_EQ(node.Layer(), kSoftLayer) << node.Name();
        ASSERT_NE(node.GetComponent<engine::Collider>(), nullptr) << node.Name();
        EXPECT_TRUE(node.GetComponent<engine::Collider>()->IsOneWay()) << node.Name();
      } else {
        EXPECT_EQ(node.GetComponent<engine::Collider>(), nullptr) << node.Name() << " is not ground";
      }
    }
    EXPECT_GT(hard, 0);
    EXPECT_GT(soft, 0);
    host.host->Frame(1.0 / 60);  // colliders enter the world

    engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    std::vector<engine::Node*> heroes;
    for (const auto* spawn : ObjectsOf(map, "Spawn")) {
      Vec2 at = World(map, spawn->position);
      SCOPED_TRACE(spawn->name);
      for (float dx = -entry.level; dx <= entry.level; dx += entry.level / 4) {
        auto* under = world.OverlapPoint(at + Vec2{dx, -0.05f}, kGroundMask);
        ASSERT_NE(under, nullptr) << "no ground " << dx << " from the spawn";
        EXPECT_EQ(under->GetNode().Tag(), "HardPlatform") << dx << " from the spawn";
        for (float up = 0.05f; up < 1.6f; up += 0.25f)
          EXPECT_EQ(world.OverlapPoint(at + Vec2{dx, up}, kGroundMask), nullptr)
              << "something stands " << dx << " along and " << up << " above the spawn";
      }
      for (const auto* box : ObjectsOf(map, "BoxSpot")) {
        Vec2 corner = World(map, box->position);
        EXPECT_FALSE(corner.x + box->size.x / 100 > at.x - entry.level && corner.x < at.x + entry.level &&
                     std::abs(corner.y - 0.9f - at.y) < 0.1f)
            << "box " << box->id << " stands beside the spawn";
      }
      // A hero dropped just above the spawn lands on it and stays.
      heroes.push_back(&DropHero(scene, at + Vec2{0, 0.7f}, 0));
    }
    // Flags and boxes stand on a surface, pickups float half a unit above
    // one, and none of them is buried in the ground.
    auto stands = [&](const TiledMap::Object& object, Vec2 foot, float above) {
      SCOPED_TRACE(object.name);
      auto* under = world.OverlapPoint(foot - Vec2{0, above + 0.05f}, kGroundMask);
      EXPECT_NE(under, nullptr) << "nothing under it";
      EXPECT_EQ(world.OverlapPoint(foot + Vec2{0, 0.05f}, kGroundMask), nullptr) << "buried";
    };
    for (const auto* flag : ObjectsOf(map, "FlagPoint")) stands(*flag, World(map, flag->position), 0);
    for (const auto* item : ObjectsOf(map, "ItemSpot")) stands(*item, World(map, item->position), 0.5f);
    for (const auto* box : ObjectsOf(map, "BoxSpot"))
      stands(*box, World(map, box->position) + Vec2{box->size.x / 200, -box->size.y / 100}, 0);

    // A board holds a hero that lands on it as fast as a fall from the top
    // of the map brings it (a drop of 17 units at three times gravity).
    std::vector<std::pair<engine::Node*, float>> landings;
    for (const auto* board : ObjectsOf(map, "SoftPlatform")) {
      Vec2 top = World(map, board->position);
      float speed = std::sqrt(2 * kGravity * kHeroGravityScale * 17);
      landings.emplace_back(&DropHero(scene, top + Vec2{board->size.x / 200, 1.2f}, speed), top.y + 0.6f);
    }

    for (int i = 0; i < 90; ++i) host.host->Frame(1.0 / 60);
    for (auto [hero, rest] : landings)
      EXPECT_NEAR(hero->WorldPosition().y, rest, 0.05f) << "fell through a board";
    size_t k = 0;
    for (const auto* spawn : ObjectsOf(map, "Spawn")) {
      Vec2 at = World(map, spawn->position);
      Vec2 rest = heroes[k++]->WorldPosition();
      EXPECT_NEAR(rest.x, at.x, 0.02f) << spawn->name;
      EXPECT_NEAR(rest.y, at.y + 0.6f, 0.05f) << spawn->name;
    }
  }
}

}  // namespace
