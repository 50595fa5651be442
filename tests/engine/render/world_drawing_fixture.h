/*
 * Opens a host without a window and loads the scene "Test" before each test body, so a test only
 * adds sprites with Solid and reads colours back with At. A failed Open is reported by EXPECT,
 * which doesn't stop the constructor.
 */
#pragma once
// A window-less host with a scene, for tests that draw the world and read
// back the pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/game_host.h"

namespace engine {

struct WorldDrawing : ::testing::Test {
  WorldDrawing() {
    std::string error;
    EXPECT_TRUE(host.Open(&error)) << error;
    host.GetRuntime().SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
    scene = &host.GetRuntime().LoadSceneNow("Test");
  }
  SpriteRenderer& Solid(Node& parent, const char* name, Vec2 at, Vec2 size, Color color, int order = 0) {
    Node& node = parent.AddChild(name);
    node.SetLocalPosition(at);
    auto& sprite = node.AddComponent<SpriteRenderer>();
    sprite.SetSolid(true);
    sprite.SetSize(size);
    sprite.SetColor(color);
    sprite.SetSortingOrder(order);
    return sprite;
  }
  // The colour at a window pixel, as 0xRRGGBB.
  uint32_t At(Vec2 pixel) {
    auto pixels = host.GetRenderer().ReadPixels();
    // Rows follow each other, Width() pixels long and four bytes a pixel: at a width of 100, pixel
    // (3, 2) starts at byte (2 * 100 + 3) * 4 = 812. The casts drop fractions of a pixel.
    size_t i = (static_cast<size_t>(pixel.y) * host.GetRenderer().Width() + static_cast<size_t>(pixel.x)) * 4;
    return (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
  }
  GameHost host{[] {
    HostOptions o;
    o.window = false;
    o.asset_root = QC_TEST_ASSETS;
    return o;
  }()};
  Scene* scene = nullptr;
};

}  // namespace engine
