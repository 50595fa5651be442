// The off-screen renderer draws a frame only when its pixels are read: what
// is read must be what the last frames asked for, no more and no less.
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/ui/game_host.h"

using namespace engine;

namespace {

constexpr int kWidth = 16, kHeight = 8;

// A flat rectangle in window pixels.
void Fill(DrawList& list, float x0, float x1, Color color) {
  const Vec2 corners[4] = {{x0, kHeight}, {x1, kHeight}, {x1, 0}, {x0, 0}};
  list.Quad(nullptr, corners, Rect{0, 0, 1, 1}, color);
}

// The colour at a pixel of row 4, as 0xRRGGBB.
uint32_t At(Renderer& renderer, int x) {
  auto pixels = renderer.ReadPixels();
  size_t i = (static_cast<size_t>(4) * kWidth + static_cast<size_t>(x)) * 4;
  return (uint32_t{pixels[i]} << 16) | (uint32_t{pixels[i + 1]} << 8) | pixels[i + 2];
}

TEST(OffScreenRenderer, ReadsWhatTheFramesSinceTheLastClearAskedFor) {
  GameHost host([] {
    HostOptions options;
    options.window = false;
    options.width = kWidth;
    options.height = kHeight;
    options.asset_root = QC_TEST_ASSETS;
    return options;
  }());
  std::string error;
  ASSERT_TRUE(host.Open(&error)) << error;
  Renderer& renderer = host.GetRenderer();
  DrawList left, right, none;
  for (DrawList* list : {&left, &right, &none}) list->Reset(View{kWidth, kHeight});
  Fill(left, 0, 8, Color::Hex(0x0000FF));
  Fill(right, 8, 16, Color::Hex(0xFFFFFF));

  // Frames nobody reads still count their draw calls, and leave nothing behind.
  renderer.Clear(Color::Hex(0xFF0000));
  renderer.Draw(left);
  renderer.Present();
  EXPECT_EQ(renderer.DrawCalls(), 1);
  renderer.Clear(Color::Hex(0x00FF00));
  renderer.Draw(none);
  renderer.Draw(right);
  renderer.Present();
  EXPECT_EQ(renderer.DrawCalls(), 1);
  EXPECT_EQ(At(renderer, 2), 0x00FF00u);
  EXPECT_EQ(At(renderer, 12), 0xFFFFFFu);

  // A draw with no clear before it lands on the frame already read.
  renderer.Draw(left);
  EXPECT_EQ(At(renderer, 2), 0x0000FFu);
  EXPECT_EQ(At(renderer, 12), 0xFFFFFFu);
  EXPECT_EQ(renderer.DrawCalls(), 2);
}

}  // namespace
