// Pictures from downloaded bytes: only PNG and JPEG reach the decoder, and a
// picture fetched again at its size keeps its place in the atlas.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/ui/game_host.h"
#include "support/expect_log.h"

namespace engine {
namespace {

std::vector<uint8_t> FileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DownloadedPicture : ::testing::Test {
  DownloadedPicture() {
    std::string error;
    EXPECT_TRUE(host.Open(&error)) << error;
  }
  GameHost host{[] {
    HostOptions o;
    o.window = false;
    o.asset_root = QC_TEST_ASSETS;
    return o;
  }()};
};

TEST_F(DownloadedPicture, APngIsTakenAndAFetchAgainKeepsItsPlace) {
  SpriteCache& sprites = Renderer::Current().Sprites();
  auto png = FileBytes(QC_TEST_ASSETS "/ui/white_8x8.png");
  ASSERT_FALSE(png.empty());
  const Sprite* first = sprites.FromBytes("avatar/7", png);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->size, (Vec2{8, 8}));
  Rect place = first->uv;
  const Sprite* again = sprites.FromBytes("avatar/7", png);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->uv, place);
}

TEST_F(DownloadedPicture, OtherFormatsAndBrokenBytesAreRefused) {
  SpriteCache& sprites = Renderer::Current().Sprites();
  const std::vector<uint8_t> refused[] = {
      {},
      {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0},
      {'B', 'M', 0, 0, 0, 0},
      {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0},  // a PNG cut short
  };
  size_t before = testing_support::LoggedLines().size();
  for (const auto& bytes : refused) EXPECT_EQ(sprites.FromBytes("avatar/bad", bytes), nullptr);
  EXPECT_EQ(testing_support::LoggedLines().size(), before + std::size(refused));  // one warning each
}

}  // namespace
}  // namespace engine
