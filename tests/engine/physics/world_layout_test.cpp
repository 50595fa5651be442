/*
 * Loads prefabs, maps and scenes from layout files and lets physics act on them, checking that
 * what the files declare turns into working bodies, colliders and drawing. RegisterAll has to run
 * before any layout is loaded, since it teaches the global LayoutLoader the elements and sets its
 * asset root. The tests then build a scene in a Runtime, or in a windowless GameHost when drawing
 * is needed, advance it by fixed frame times and compare where the nodes end up. Play holds the
 * seeded run that is repeated with and without drawing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/maps/map_builder.h"
#include "engine/maps/map_elements.h"
#include "engine/maps/tiled_map.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_elements.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/font_cache.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_elements.h"
#include "engine/render/world_text.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/world_pose.h"
#include "engine/ui/game_host.h"
#include "engine/ui/widgets.h"

using namespace engine;

namespace {

constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

void RegisterAll() {
  auto& loader = LayoutLoader::Global();
  loader.SetAssetRoot(QC_TEST_ASSETS);
  RegisterWidgets(loader, ComponentRegistry::Global());
  RegisterPhysics(loader, ComponentRegistry::Global());
  RegisterWorldDrawing(loader, ComponentRegistry::Global());
  RegisterMaps(loader);
  // World text draws in the bold face; the test takes it from the system's copy.
  FontCache::Global().SetFont("bold", kBoldFont, kBoldFont);
}

TEST(WorldLayouts, AHeroTemplateDeclaresItsBodyShapesAndDrawingAndClones) {
  RegisterAll();
  Runtime runtime;
  runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
  Scene& scene = runtime.LoadSceneNow("Test");
  Node& ground = scene.Root().AddChild("ground");
  ground.SetLocalPosition({0, -0.5f});
  ground.AddComponent<BoxCollider>().SetSize({20, 1});

  Node& hero = LayoutLoader::Global().Instantiate("prefabs/test_hero.xml", scene.Root());
  hero.SetLocalPosition({-2, 3});
  auto* body = hero.GetComponent<RigidBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->GravityScale(), 3);
  EXPECT_TRUE(body->NeverSleep());
  EXPECT_EQ(hero.GetComponent<BoxCollider>()->Size(), (Vec2{0.8f, 1.2f}));
  EXPECT_TRUE(hero.Find("Feet")->GetComponent<CircleCollider>()->IsTrigger());
  // Feet is a child without a body of its own, so its circle has to belong to the hero's body.
  EXPECT_EQ(hero.Find("Feet")->GetComponent<CircleCollider>()->AttachedBody(), body);
  EXPECT_EQ(hero.Find("Rig/Shield")->GetComponent<PolygonCollider>()->Points().size(), 3u);
  EXPECT_EQ(hero.Find("Shadow")->GetComponent<SpriteRenderer>()->SortingOrder(), -1);
  EXPECT_EQ(hero.Find("Title")->GetComponent<WorldText>()->Text(), "Pip");

  // Cloned before any step has run, so both heroes fall from the same height. In two seconds each
  // has to land by itself, with its centre 0.6 above the ground for a box 1.2 high.
  Node& copy = LayoutLoader::Clone(hero, scene.Root());
  copy.SetLocalPosition({2, 3});
  for (int i = 0; i < 100; ++i) runtime.Step(0.02);
  for (Node* node : {&hero, &copy}) {
    EXPECT_NEAR(node->WorldPosition().y, 0.6f, 0.05f) << node->Name() << " stands on the ground";
    EXPECT_TRUE(node->GetComponent<RigidBody>()->InWorld());
  }
  EXPECT_NEAR(copy.WorldPosition().x, 2, 1e-3f) << "the clone has a body of its own";
}

TEST(WorldLayouts, BrokenWorldElementsNameTheirFileAndLine) {
  RegisterAll();
  Runtime runtime;
  runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
  Scene& scene = runtime.LoadSceneNow("Test");
  struct Case {
    const char* file;
    const char* message;
  };
  for (Case c : {Case{"prefabs/broken_body.xml:1", "type=\"floating\" is not dynamic, kinematic or static"},
                 Case{"prefabs/broken_line.xml:1", "is not a list of x y pairs"},
                 Case{"prefabs/broken_polygon.xml:2", "a polygon has 3 to 8 points"},
                 Case{"prefabs/broken_map.xml:2", "maps/missing.tmj"}}) {
    std::string file(c.file);
    try {
      // The file field does two jobs: the part before the colon is the path to load, and the whole
      // text, line number included, must appear in the error. For example, prefabs/broken_map.xml
      // is loaded and prefabs/broken_map.xml:2 is looked for.
      LayoutLoader::Global().Instantiate(file.substr(0, file.find(':')), scene.Root());
      ADD_FAILURE() << file << " loaded";
    } catch (const LayoutError& error) {
      std::string what = error.what();
      EXPECT_NE(what.find(c.file), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
  EXPECT_EQ(scene.Root().ChildCount(), 0u) << "nothing half-built is left behind";
}

// Bodies shoved by seeded random impulses on the test map; the positions
// after some seconds of play.
std::vector<Vec2> Play(Runtime& runtime, unsigned seed, int frames, const std::function<void()>& frame) {
  // The layer table is global, so each run starts from the same one; names or pairs left by an
  // earlier run could otherwise change the outcome. Layer 13 is named before the map is built.
  PhysicsLayers::Global().Reset();
  PhysicsLayers::Global().SetName(13, "Soft");
  runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
  Scene& scene = runtime.LoadSceneNow("Match");
  MapBuilder::Build(TiledMap::Load(std::string(QC_TEST_ASSETS) + "/maps/test.tmj"), "maps/test.tmj",
                    scene.Root());
  std::vector<Node*> heroes;
  for (int i = 0; i < 4; ++i) {
    Node& hero = LayoutLoader::Global().Instantiate("prefabs/test_hero.xml", scene.Root());
    // The heroes start in a row at x = 1.5, 4, 6.5 and 9.
    hero.SetLocalPosition({1.5f + 2.5f * i, 6});
    heroes.push_back(&hero);
  }
  std::mt19937 random(seed);
  for (int f = 0; f < frames; ++f) {
    // Each frame draws exactly four numbers, whatever the heroes are doing: who is pushed, how far
    // sideways, whether upwards, and whether to walk. The inputs therefore depend on the seed
    // alone, and a difference in the results comes from the simulation.
    Node& pushed = *heroes[random() % heroes.size()];
    // Maps 0 to 2000 onto -1 to 1, so the sideways impulse lies between -3 and 3 and a walk moves
    // a hero by 0.1 at most.
    float x = static_cast<float>(random() % 2001) / 1000 - 1;
    pushed.GetComponent<RigidBody>()->AddImpulse({3 * x, (random() % 4 == 0) ? 8.0f : 0.0f});
    if (random() % 10 == 0) pushed.SetLocalPosition(pushed.LocalPosition() + Vec2{0.1f * x, 0});  // a walk
    // The caller decides what a frame is: a full host frame with drawing or a bare runtime step.
    // The pushes come before it, so both kinds of run get them at the same point.
    frame();
  }
  std::vector<Vec2> positions;
  for (Node* hero : heroes) positions.push_back(hero->WorldPosition());
  return positions;
}

TEST(WorldLayouts, TheSameSeedAndInputsGiveTheSamePositionsWithOrWithoutDrawing) {
  RegisterAll();
  constexpr int kFrames = 300;
  std::vector<Vec2> drawn, headless, again, other_seed;
  {
    GameHost host([] {
      HostOptions o;
      o.window = false;
      o.asset_root = QC_TEST_ASSETS;
      return o;
    }());
    std::string error;
    ASSERT_TRUE(host.Open(&error)) << error;
    // Play returns plain positions, so they can still be compared after the host and its scene are
    // gone at the end of this block.
    drawn = Play(host.GetRuntime(), 7, kFrames, [&] { host.Frame(1.0 / 60); });
  }
  for (auto* out : {&headless, &again}) {
    Runtime runtime;
    *out = Play(runtime, 7, kFrames, [&] { runtime.Step(1.0 / 60); });
  }
  {
    Runtime runtime;
    other_seed = Play(runtime, 8, kFrames, [&] { runtime.Step(1.0 / 60); });
  }
  // The positions are compared exactly, with no tolerance: even a rounding difference between a
  // run with drawing and one without counts as a failure.
  EXPECT_EQ(drawn, headless);
  EXPECT_EQ(headless, again);
  EXPECT_NE(headless, other_seed) << "the test must move the heroes";
  PhysicsLayers::Global().Reset();
}

// The test world: the test map, two heroes, a crate, an aim line and a banner,
// all declared in one scene file. The frame is saved for a person to look at
// (in $QC_SHOTS, else the temporary folder).
TEST(WorldLayouts, TheTestWorldSceneLoadsFallsIntoPlaceAndIsDrawn) {
  RegisterAll();
  PhysicsLayers::Global().Reset();
  PhysicsLayers::Global().SetName(13, "Soft");
  HostOptions options;
  options.window = false;
  options.asset_root = QC_TEST_ASSETS;
  GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Open(&error)) << error;
  Runtime& runtime = host.GetRuntime();
  // Unlike the other tests, which start from an empty Scene, this factory reads the scene's nodes
  // from a layout file by its name, so it has to be set before LoadSceneNow.
  runtime.SetSceneFactory([](const std::string& name) { return LayoutLoader::Global().LoadScene(name); });
  Scene& scene = runtime.LoadSceneNow("World");
  Node& walker = *scene.Root().Find("Walker");
  Node& climber = *scene.Root().Find("Climber");
  Node& crate = *scene.Root().Find("Crate");
  ASSERT_NE(scene.Root().Find("Arena/test/platforms/ledge"), nullptr) << "the map is built from the scene";
  SetWorldRight(*climber.Find("Rig"), {-1, 0});  // the climber faces left

  // 150 frames at 60 a second are 2.5 seconds, time for the heroes and the crate to fall and come
  // to rest.
  for (int frame = 0; frame < 150; ++frame) host.Frame(1.0 / 60);
  EXPECT_NEAR(walker.WorldPosition().y, 1.6f, 0.05f) << "on the floor";
  EXPECT_NEAR(climber.WorldPosition().y, 5.6f, 0.05f) << "on the soft ledge";
  EXPECT_NEAR(crate.WorldPosition().y, 1.45f, 0.05f) << "the crate fell onto the floor";
  // Turning the rig has to carry its children along: the snout lies below Rig, so it should now be
  // on the left of the climber's centre.
  EXPECT_LT(climber.Find("Rig/Snout")->WorldPosition().x, climber.WorldPosition().x)
      << "the snout points left";
  EXPECT_EQ(scene.Root().Find("Aim")->GetComponent<LineRenderer>()->PointCount(), 5u);
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(camera->HalfHeight(), 4.04f, 0.005f);

  const char* shots = std::getenv("QC_SHOTS");
  auto folder =
      shots ? std::filesystem::path(shots) : std::filesystem::temp_directory_path() / "quillcrest-shots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(host.GetRenderer().SavePng((folder / "world.png").string()));
  PhysicsLayers::Global().Reset();
}

}  // namespace
