#pragma once
// An off-screen host over a scratch asset folder, for the framework's views:
// the widgets, controls and animations registered, pictures drawn as plain
// boxes, and the configuration's player folder and recording hooks of
// ConfigFixture. `Show` writes a layout and puts it on a canvas.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/register_animation.h"
#include "engine/render/font_cache.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/game_host.h"
#include "engine/ui/register_controls.h"
#include "engine/ui/widgets.h"
#include "framework/config_fixture.h"

namespace testing_support {

class UiFixture : public ConfigFixture {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    ConfigFixture::SetUp();
    engine::HostOptions options;
    options.window = false;
    options.asset_root = folder_.Path().string();
    options.profile = (folder_ / "player").string();
    host_.emplace(options);
    std::string error;
    ASSERT_TRUE(host_->Open(&error)) << error;
    auto& loader = engine::LayoutLoader::Global();
    auto& registry = engine::ComponentRegistry::Global();
    engine::RegisterWidgets(loader, registry);
    engine::RegisterControls(loader, registry);
    engine::RegisterAnimation(loader, registry);
    loader.AddStyle("toggle", {{"box-off", ""}, {"box-on", ""}, {"check", ""}, {"knob", ""}});
    loader.AddStyle("slider", {{"track", ""}, {"fill", ""}, {"knob", ""}});
    loader.AddStyle("button", {{"sound", ""}});
    const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    engine::FontCache::Global().SetFont("regular", font, font);
    host_->GetRuntime().SetSceneFactory(
        [](const std::string& name) { return std::make_unique<engine::Scene>(name); });
    engine::Scene& scene = host_->GetRuntime().LoadSceneNow("Test");
    canvas_ = &scene.Root().AddChild("canvas");
    canvas_->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    host_.reset();
    ConfigFixture::TearDown();
  }

  // Writes `xml` as "ui/NAME.xml" and shows it; the components start at the
  // next frame.
  engine::Node& Show(const std::string& name, const std::string& xml) {
    folder_.Write("ui/" + name + ".xml", xml);
    return engine::LayoutLoader::Global().Instantiate("ui/" + name + ".xml", *canvas_);
  }
  void Frames(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) host_->Frame(kFrame);
  }

  std::optional<engine::GameHost> host_;
  engine::Node* canvas_ = nullptr;
};

}  // namespace testing_support
