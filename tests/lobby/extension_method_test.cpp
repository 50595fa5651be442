// A window point on a plane in front of the lobby's camera: on the drawn
// plane it is the camera's own conversion, further away the ray spreads in
// proportion, and a plane behind the camera is never met.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "lobby/lobby_panel/extension_method.h"

namespace {

using lobby::extensionMethod;

TEST(ScreenPointOnPlane, FollowsTheCamerasRayToThePlaneAsked) {
  engine::Camera camera;  // at (0, 0), z = -10, for a 1920 x 1080 window
  const engine::Vec2 top_right{1920, 0};
  const engine::Vec2 drawn = camera.ScreenToWorld(top_right);

  const engine::Vec3 on_drawn = extensionMethod::ScreenPointToWoldOnPlane(camera, top_right, 0);
  EXPECT_FLOAT_EQ(on_drawn.x, drawn.x);
  EXPECT_FLOAT_EQ(on_drawn.y, drawn.y);

  // Twice as far from the eye as the drawn plane: twice as far from the middle.
  const engine::Vec3 far = extensionMethod::ScreenPointToWoldOnPlane(camera, top_right, 10);
  EXPECT_FLOAT_EQ(far.x, 2 * drawn.x);
  EXPECT_FLOAT_EQ(far.y, 2 * drawn.y);
  EXPECT_FLOAT_EQ(far.z, 10);

  const engine::Vec3 middle = extensionMethod::ScreenPointToWoldOnPlane(camera, {960, 540}, 5);
  EXPECT_NEAR(middle.x, 0, 1e-5);
  EXPECT_NEAR(middle.y, 0, 1e-5);

  const engine::Vec3 behind = extensionMethod::ScreenPointToWoldOnPlane(camera, top_right, -20);
  EXPECT_EQ(behind, (engine::Vec3{0, 0, -20})) << "no ray meets a plane behind the camera";
}

}  // namespace
