// Tiled and radially filled pictures: the quads an image adds to the frame.
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/game_host.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

struct ImageFill : ::testing::Test {
  GameHost host{[] {
    HostOptions o;
    o.window = false;
    o.asset_root = QC_TEST_ASSETS;
    return o;
  }()};
  ImageFill() {
    std::string error;
    EXPECT_TRUE(host.Open(&error)) << error;
    host.GetRuntime().SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
    scene = &host.GetRuntime().LoadSceneNow("Images");
  }
  Scene* scene = nullptr;
  // An 8 x 8 picture on a rectangle of `size`, one world unit a pixel drawn
  // around the window's centre.
  Image& Picture(Vec2 size) {
    Node& node = scene->Root().AddChild("picture");
    node.SetSize(size);
    node.SetScale(0.01f);
    auto& image = node.AddComponent<Image>();
    image.SetSprite("ui/white_8x8");
    return image;
  }
  const std::vector<Vertex>& Draw(Image& image) {
    list.Reset(View{});
    image.Draw(list, image.GetNode().WorldMatrix(), Color::White());
    static const std::vector<Vertex> none;
    return list.Batches().empty() ? none : list.Batches().front().vertices;
  }
  DrawList list;
};

TEST_F(ImageFill, TilesRepeatAtThePicturesSizeAndTheLastAreCut) {
  Image& image = Picture({20, 8});
  image.SetMode(Image::Mode::Tiled);
  const auto& vertices = Draw(image);
  ASSERT_EQ(list.QuadCount(), 3);  // 8 + 8 + 4 pixels
  float last_width = vertices[9].x - vertices[8].x;
  float first_width = vertices[1].x - vertices[0].x;
  EXPECT_FLOAT_EQ(last_width, first_width / 2);
  // The cut tile shows the left half of the picture.
  float last_u = vertices[9].u - vertices[8].u, first_u = vertices[1].u - vertices[0].u;
  EXPECT_FLOAT_EQ(last_u, first_u / 2);
}

TEST_F(ImageFill, ARadialFillSweepsClockwiseFromTwelveOClock) {
  Image& image = Picture({100, 100});
  image.SetFill(Image::Fill::Radial);
  struct Case {
    float amount;
    int pieces;
    Vec2 end;  // the sweep's last edge point, in window pixels
  };
  // The window's centre is (640, 360); the square spans 50 pixels each way.
  const Case cases[] = {{0.125f, 1, {690, 310}},
                        {0.25f, 2, {690, 360}},
                        {0.5f, 3, {640, 410}},
                        {0.875f, 4, {590, 310}},
                        {0.9f, 5, {603.67f, 310}}};
  for (const Case& c : cases) {
    image.SetFillAmount(c.amount);
    const auto& vertices = Draw(image);
    ASSERT_EQ(list.QuadCount(), c.pieces) << c.amount;
    const Vertex& end = vertices.back();
    EXPECT_NEAR(end.x, c.end.x, 0.01f) << c.amount;
    EXPECT_NEAR(end.y, c.end.y, 0.01f) << c.amount;
    // Every piece starts at the centre.
    EXPECT_NEAR(vertices[vertices.size() - 4].x, 640, 0.01f);
  }
  image.SetFillAmount(0);
  Draw(image);
  EXPECT_EQ(list.QuadCount(), 0);
}

}  // namespace
}  // namespace engine
