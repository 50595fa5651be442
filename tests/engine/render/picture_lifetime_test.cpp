// Pictures live as long as the scenes that draw them: a scene change frees
// them with their atlas pages and textures, and the next draw reads them
// again, from their file or from the bytes they were made from. A trimmed
// picture keeps only its content. The atlas packs pictures of mixed heights
// into one page, and what spills over it goes onto a page only as large as it
// needs. Glyphs go with the scene too. A name the asset step stored as
// another picture loads that picture.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/font_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scratch_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/game_host.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kBackground = 0x000000;
constexpr int kPacked = 40;

// A picture of one colour, written as PNG under the folder by an off-screen
// renderer of its size (before the host has one of its own).
void WritePicture(const std::filesystem::path& file, int width, int height, uint32_t rgb) {
  std::filesystem::create_directories(file.parent_path());
  Renderer canvas(nullptr, width, height, false);
  canvas.Clear(Color::Hex(rgb));
  ASSERT_TRUE(canvas.SavePng(file.string()));
}

std::vector<uint8_t> FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct PictureLifetime : ::testing::Test {
  PictureLifetime() {
    WritePicture(folder / "pics/red.png", 16, 16, kRed);
    WritePicture(folder / "pics/wide.png", 1100, 8,
                 kRed);  // past an atlas picture's size: a texture of its own
    WritePicture(folder / "blue.png", 16, 16, kBlue);
    std::filesystem::copy_file(QC_TEST_ASSETS "/ui/corner_mark_8x8.png", folder / "pics/mark.png");
    folder.Write("shared_pictures.txt",
                 "# stored under another name\n"
                 "pics/also_red\tpics/red\n"
                 "skins/b/mark\tpics/mark\n"
                 "a line without its tab\n"
                 "pics/no_file\tpics/missing\n");
    // For packing: every fourth picture tall.
    WritePicture(folder / "pack/tall.png", 300, 400, kRed);
    WritePicture(folder / "pack/short.png", 300, 90, kRed);
    for (int i = 0; i < kPacked; ++i)
      std::filesystem::copy_file(folder / (i % 4 == 0 ? "pack/tall.png" : "pack/short.png"),
                                 folder / ("pack/" + std::to_string(i) + ".png"));
    // For spilling: four fill a page, a fifth does not.
    WritePicture(folder / "big/red.png", 1000, 1000, kRed);
    WritePicture(folder / "big/blue.png", 1000, 1000, kBlue);
    for (int i = 0; i < 4; ++i)
      std::filesystem::copy_file(folder / "big/red.png", folder / ("big/" + std::to_string(i) + ".png"));
    std::string error;
    EXPECT_TRUE(host.Open(&error)) << error;
    host.GetRuntime().SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
    host.GetDisplay().background = Color::Hex(kBackground);
    Enter("First");
  }
  void Enter(const char* scene_name) {
    scene = &host.GetRuntime().LoadSceneNow(scene_name);
    camera = &scene->Root().AddChild("camera").AddComponent<Camera>();
  }
  void Show(const std::string& picture, Vec2 at) {
    Node& node = scene->Root().AddChild(picture);
    node.SetLocalPosition(at);
    auto& sprite = node.AddComponent<SpriteRenderer>();
    sprite.SetSprite(picture);
    sprite.SetSize({1, 1});
  }
  uint32_t At(Vec2 world) {
    Vec2 pixel = camera->WorldToScreen(world);
    auto pixels = host.GetRenderer().ReadPixels();
    size_t i = (static_cast<size_t>(pixel.y) * host.GetRenderer().Width() + static_cast<size_t>(pixel.x)) * 4;
    return (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
  }
  SpriteCache& Sprites() { return host.GetRenderer().Sprites(); }

  testing_support::ScratchFolder folder;
  GameHost host{[this] {
    HostOptions o;
    o.window = false;
    o.asset_root = folder.Path().string();
    return o;
  }()};
  Scene* scene = nullptr;
  Camera* camera = nullptr;
};

TEST_F(PictureLifetime, ASceneChangeFreesPicturesAndTheyDrawAgainAfterwards) {
  ASSERT_NE(Sprites().FromBytes("avatar/7", FileBytes(folder / "blue.png")), nullptr);
  Show("pics/red", {-2, 0});
  Show("pics/wide", {0, 3});
  Show("avatar/7", {2, 0});
  host.Frame(1.0 / 60);
  ASSERT_EQ(At({-2, 0}), kRed);
  ASSERT_EQ(At({2, 0}), kBlue);
  const size_t bytes = host.GetRenderer().TextureBytes();
  ASSERT_EQ(Sprites().Loaded(), 3u);

  Enter("Second");
  EXPECT_EQ(Sprites().Loaded(), 0u);
  const size_t atlas_page = 2048u * 2048 * 4, wide = 1102u * 10 * 4;
  EXPECT_EQ(host.GetRenderer().TextureBytes(), bytes - atlas_page - wide);

  Show("pics/red", {-2, 0});
  Show("avatar/7", {2, 0});
  host.Frame(1.0 / 60);
  EXPECT_EQ(At({-2, 0}), kRed) << "read again from its file";
  EXPECT_EQ(At({2, 0}), kBlue) << "decoded again from the bytes it was made from";
  EXPECT_EQ(At({0, 0}), kBackground);
}

TEST_F(PictureLifetime, ATrimmedPictureKeepsItsContentWithOneClearTexelAround) {
  // 8x8, clear but for a 2x2 mark at columns 5-6, rows 1-2.
  const Sprite* whole = Sprites().Get("pics/mark");
  const Sprite* trimmed = Sprites().GetTrimmed("pics/mark");
  ASSERT_NE(whole, nullptr);
  ASSERT_NE(trimmed, nullptr);
  EXPECT_NE(whole, trimmed);
  EXPECT_EQ(whole->content, (Rect{0, 0, 8, 8}));
  EXPECT_EQ(trimmed->size, (Vec2{8, 8})) << "placed on the whole picture's canvas";
  EXPECT_EQ(trimmed->content, (Rect{4, 0, 4, 4}));
  EXPECT_FLOAT_EQ(trimmed->uv.width * trimmed->texture->Width(), 4);
  EXPECT_FLOAT_EQ(trimmed->uv.height * trimmed->texture->Height(), 4);
}

TEST_F(PictureLifetime, PicturesOfMixedHeightsShareOnePage) {
  // In arrival order, one tall picture a row would have left each row's
  // rest empty and spilled onto a second page.
  for (int i = 0; i < kPacked; ++i) ASSERT_NE(Sprites().Get("pack/" + std::to_string(i)), nullptr);
  const size_t one_page = 2048u * 2048 * 4;
  EXPECT_LE(host.GetRenderer().TextureBytes(), one_page + 4096) << "one page and the white texel's texture";
  // No two pictures overlap, padding included.
  std::vector<Rect> placed;
  for (int i = 0; i < kPacked; ++i) {
    const Sprite* sprite = Sprites().Get("pack/" + std::to_string(i));
    for (const Rect& other : placed)
      EXPECT_FALSE(sprite->uv.x < other.x + other.width && other.x < sprite->uv.x + sprite->uv.width &&
                   sprite->uv.y < other.y + other.height && other.y < sprite->uv.y + sprite->uv.height)
          << "picture " << i;
    placed.push_back(sprite->uv);
  }
}

TEST_F(PictureLifetime, WhatSpillsOverTheFirstPageGoesOntoASmallerOne) {
  for (int i = 0; i < 4; ++i) ASSERT_NE(Sprites().Get("big/" + std::to_string(i)), nullptr);
  const size_t before = host.GetRenderer().TextureBytes();
  const Sprite* spilled = Sprites().Get("big/blue");
  ASSERT_NE(spilled, nullptr);
  EXPECT_EQ(spilled->texture->Width(), 1024);
  EXPECT_EQ(host.GetRenderer().TextureBytes() - before, 1024u * 1024 * 4);
  EXPECT_FLOAT_EQ(spilled->uv.width * 1024, 1000) << "texture coordinates of the smaller page";
  Show("big/blue", {0, 0});
  host.Frame(1.0 / 60);
  EXPECT_EQ(At({0, 0}), kBlue);
  EXPECT_EQ(At({-0.3f, 0.3f}), kBlue);
}

TEST_F(PictureLifetime, ASceneChangeFreesTheGlyphPagesAndTextDrawsAgain) {
  const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  FontCache::Global().SetFont("regular", font, font);
  auto show_text = [this] {
    Node& canvas = scene->Root().AddChild("canvas");
    canvas.AddComponent<Canvas>();
    Node& node = canvas.AddChild("text");
    node.SetSize({400, 100});
    auto& label = node.AddComponent<Label>();
    label.SetText("Text");
    label.SetSize(40);
  };
  host.Frame(1.0 / 60);  // the white texel's texture made
  const size_t empty = host.GetRenderer().TextureBytes();
  show_text();
  host.Frame(1.0 / 60);
  const size_t glyph_page = 1024u * 1024 * 4;
  ASSERT_EQ(host.GetRenderer().TextureBytes(), empty + glyph_page);
  const int generation = FontCache::Global().Generation();

  Enter("Second");
  EXPECT_EQ(host.GetRenderer().TextureBytes(), empty);
  EXPECT_NE(FontCache::Global().Generation(), generation) << "laid-out text is laid out again";
  show_text();
  host.Frame(1.0 / 60);
  EXPECT_EQ(host.GetRenderer().TextureBytes(), empty + glyph_page) << "the text drawn with new glyphs";
}

TEST_F(PictureLifetime, ANameStoredAsAnotherPictureLoadsThatPicture) {
  EXPECT_TRUE(SpriteCache::Exists("pics/also_red"));
  EXPECT_TRUE(SpriteCache::Exists("skins/b/mark"));
  EXPECT_TRUE(SpriteCache::Exists("pics/red")) << "the picture kept keeps its own name";
  EXPECT_FALSE(SpriteCache::Exists("pics/no_file")) << "listed, but what it names is missing";
  EXPECT_FALSE(SpriteCache::Exists("a line without its tab"));

  const Sprite* shared = Sprites().GetTrimmed("skins/b/mark");
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->size, (Vec2{8, 8}));
  EXPECT_EQ(shared->content, (Rect{4, 0, 4, 4}));
  Show("pics/also_red", {-2, 0});
  host.Frame(1.0 / 60);
  EXPECT_EQ(At({-2, 0}), kRed);
}

}  // namespace
}  // namespace engine
