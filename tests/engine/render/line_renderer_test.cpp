/*
 * Checks that a line renderer covers the right pixels for its points, width and space. The fixture
 * puts a camera over a black background, its helper adds lines on nodes of their own, and the
 * tests probe world points through the camera. A line can be changed between probes, since each
 * probe draws a new frame.
 */
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/world_drawing_fixture.h"
#include "engine/ui/display.h"

using namespace engine;

namespace {

constexpr uint32_t kLine = 0xFF4D6D;
constexpr uint32_t kBackground = 0x000000;

struct Lines : WorldDrawing {
  Lines() {
    camera = &scene->Root().AddChild("camera").AddComponent<Camera>();
    host.GetDisplay().background = Color::Hex(kBackground);
  }
  LineRenderer& Line(std::vector<Vec2> points, float width) {
    Node& node = scene->Root().AddChild("line");
    auto& line = node.AddComponent<LineRenderer>();
    line.SetPoints(std::move(points));
    line.SetWidth(width);
    line.SetColor(Color::Hex(kLine));
    return line;
  }
  // Draws a frame before reading, so changes made since the last probe show.
  uint32_t AtWorld(Vec2 world) {
    host.Frame(1.0 / 60);
    return At(camera->WorldToScreen(world));
  }
  Camera* camera = nullptr;
};

TEST_F(Lines, APolylineIsDrawnAtItsWidthWithFilledCorners) {
  // An L: along the x axis, then up.
  Line({{-3, 0}, {2, 0}, {2, 3}}, 0.4f);
  struct Case {
    Vec2 at;
    uint32_t colour;
    const char* what;
  };
  // Width 0.4 reaches 0.2 to either side, so 0.15 is inside and 0.3 outside. The point (2.15,
  // -0.15) lies past the end of both segments, so only a filled join colours it.
  for (Case c : {Case{{-2.5f, 0}, kLine, "first segment"}, Case{{0, 0.15f}, kLine, "inside the width"},
                 Case{{0, 0.3f}, kBackground, "beyond the width"}, Case{{2, 2.5f}, kLine, "second segment"},
                 Case{{2.15f, -0.15f}, kLine, "the outer corner is filled"},
                 Case{{2.5f, 1}, kBackground, "beside the second segment"},
                 Case{{-3.3f, 0}, kBackground, "before the start"}})
    EXPECT_EQ(AtWorld(c.at), c.colour) << c.what;
}

TEST_F(Lines, WorldSpacePointsIgnoreTheNodeAndLocalOnesFollowIt) {
  LineRenderer& world = Line({{-1, 1}, {1, 1}}, 0.2f);
  LineRenderer& local = Line({{-1, 0}, {1, 0}}, 0.2f);
  local.SetWorldSpace(false);
  // Both nodes move by 2, so a line that wrongly followed or ignored its node would show at the
  // place probed as background.
  world.GetNode().SetLocalPosition({0, 2});
  local.GetNode().SetLocalPosition({0, -2});
  EXPECT_EQ(AtWorld({0, 1}), kLine) << "the world-space line stays where its points are";
  EXPECT_EQ(AtWorld({0, 3}), kBackground);
  EXPECT_EQ(AtWorld({0, -2}), kLine) << "the local line moved with its node";
  EXPECT_EQ(AtWorld({0, 0}), kBackground);
}

TEST_F(Lines, PointsAreSetOneByOneAndDegenerateLinesDrawNothing) {
  LineRenderer& line = Line({}, 0.2f);
  line.SetPointCount(20);  // an arc of 20 points, all at the origin until set
  EXPECT_EQ(AtWorld({0, 0}), kBackground) << "points on top of each other draw nothing";
  for (size_t i = 0; i < 20; ++i) {
    float t = static_cast<float>(i) / 19;
    // Height is 12t(1 - t), at most 3 at t = 0.5. No point falls there: points 9 and 10 both sit
    // at 2.99, and the half width of 0.1 still covers y = 3.
    line.SetPoint(i, {-4 + 8 * t, 3 * t * (1 - t) * 4});
  }
  EXPECT_EQ(AtWorld({0, 3}), kLine) << "the top of the arc";
  // Valid indices end at 19: setting a point past the count throws and does not grow the line.
  EXPECT_THROW(line.SetPoint(20, {}), std::out_of_range);
  line.SetWidth(0);
  EXPECT_EQ(AtWorld({0, 3}), kBackground);
}

}  // namespace
