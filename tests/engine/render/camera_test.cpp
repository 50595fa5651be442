/*
 * Checks how a camera turns its depth and field of view into a visible half-height and maps world
 * points to window pixels and back. The drawing tests build nodes in the fixture's scene, run host
 * frames and read pixels at positions worked out from that half-height. A frame must run after the
 * scene changes and before pixels are read, and frames are also what move the tween on.
 */
#include <gtest/gtest.h>

#include "engine/render/world_drawing_fixture.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/game_host.h"
#include "engine/ui/image.h"

using namespace engine;

namespace {

TEST(Camera, HalfHeightIsDepthTimesTheTangentOfHalfTheFieldOfView) {
  struct Case {
    float z, field_of_view, half_height;
  };
  // The match's view, the boss intro's narrowed one, the tutorial's zooms.
  for (Case c : {Case{-10, 60, 5.77f}, Case{-10, 56, 5.32f}, Case{-7, 60, 4.04f}, Case{-14, 60, 8.08f}}) {
    Camera camera;
    camera.SetZ(c.z);
    camera.SetFieldOfView(c.field_of_view);
    EXPECT_NEAR(camera.HalfHeight(), c.half_height, 0.005f) << c.z << " " << c.field_of_view;
  }
}

TEST_F(WorldDrawing, TheWorldIsDrawnThroughTheCameraInSortingOrderBelowTheCanvas) {
  Node& camera_node = scene->Root().AddChild("camera");
  camera_node.SetLocalPosition({10, 0});
  Camera& camera = camera_node.AddComponent<Camera>();
  Solid(camera_node, "follower", {0, -4}, {1, 1}, Color::Hex(0x0000FF));  // travels with the camera
  Node& world = scene->Root().AddChild("world");
  Solid(world, "over", {10, 0}, {1, 1}, Color::Hex(0xFF0000), 5);
  Solid(world, "under", {10, 0}, {2, 2}, Color::Hex(0x00FF00));
  Solid(world, "high", {10, 4}, {1, 1}, Color::Hex(0x00FF00));
  Node& canvas = scene->Root().AddChild("canvas");
  canvas.AddComponent<Canvas>();
  Node& panel = canvas.AddChild("panel");
  panel.SetSize({100, 100});
  panel.SetAnchoredPosition({-800, 0});
  panel.AddComponent<Image>().SetSolid(true);
  host.Frame(1.0 / 60);

  // 720 window pixels show 2 x 5.77 units.
  EXPECT_EQ(camera.WorldToScreen({10, 0}), (Vec2{640, 360}));
  Vec2 high = camera.WorldToScreen({10, 4});
  // Window y grows downwards: at 360 / 5.7735 = 62.35 pixels a unit, 4 units up is 249 pixels
  // above the centre, near y = 111.
  EXPECT_NEAR(high.y, 360 - 4 * 360 / 5.7735f, 0.01f);
  Vec2 back = camera.ScreenToWorld(high);
  EXPECT_NEAR(back.x, 10, 1e-4f);
  EXPECT_NEAR(back.y, 4, 1e-4f);

  EXPECT_EQ(At({640, 360}), 0xFF0000u) << "the higher order draws on top";
  // 45 pixels are 0.72 units, past the red square's half side of 0.5 but inside the green one's of
  // 1.
  EXPECT_EQ(At({640 + 45, 360}), 0x00FF00u);
  EXPECT_EQ(At(high), 0x00FF00u);
  EXPECT_EQ(At({640, 360 + 4 * 62.35f}), 0x0000FFu);

  camera_node.SetLocalPosition({10, 4});
  camera.SetZ(-14);
  host.Frame(1.0 / 60);
  EXPECT_EQ(At({640, 360}), 0x00FF00u) << "the camera moved up to the high square";
  // The follower has moved with the camera to (10, 0), right where the red square is, so red shows
  // here only because of its order of 5.
  EXPECT_EQ(At({640, 360 + 4 * 360 / 8.083f}), 0xFF0000u);
  EXPECT_EQ(At({640 - 800 * 2 / 3.0f, 360}), 0xFFFFFFu) << "the canvas keeps its own view";
}

TEST_F(WorldDrawing, TheFieldOfViewTweensAndNarrowsTheView) {
  Camera& camera = scene->Root().AddChild("camera").AddComponent<Camera>();
  camera.TweenFieldOfView(56, 1.0f).Ease(Ease::Linear);
  // Half of the one-second tween from 60 to 56 leaves the view near 58, and the bounds rule out
  // both ends.
  for (int i = 0; i < 30; ++i) host.Frame(1.0 / 60);
  EXPECT_GT(camera.FieldOfView(), 56.5f);
  EXPECT_LT(camera.FieldOfView(), 59.5f);
  // 70 frames in all run past the tween's 60, so it must stop at exactly 56.
  for (int i = 0; i < 40; ++i) host.Frame(1.0 / 60);
  EXPECT_EQ(camera.FieldOfView(), 56);
  EXPECT_NEAR(camera.HalfHeight(), 5.32f, 0.005f);
  EXPECT_NEAR(camera.WorldToScreen({0, 5.32f}).y, 0, 0.5f) << "the top edge of the narrowed view";
}

}  // namespace
