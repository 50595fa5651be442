#pragma once
// An off-screen game host on the built assets with the widgets, the theme
// and the shell's components registered, as the game sets them up; the
// shell itself stands on a canvas of the persistent scene. Time moves by
// frames of 1/60 s.
#include <gtest/gtest.h>

#include "engine/anim/register_animation.h"
#include "engine/anim/tweens.h"
#include "engine/render/font_cache.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/localisation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/game_host.h"
#include "engine/ui/register_controls.h"
#include "engine/ui/register_layout.h"
#include "engine/ui/widgets.h"
#include "framework/data/register_data_components.h"
#include "framework/sound/register_sound_components.h"
#include "framework/ui/register_shell.h"
#include "support/test_profile.h"

namespace testing_support {

struct ShellFixture : ::testing::Test {
  static constexpr double kFrame = 1.0 / 60;

  ShellFixture() {
    std::string error;
    EXPECT_TRUE(host.Open(&error)) << error;
    static bool registered = false;
    auto& loader = engine::LayoutLoader::Global();
    if (!registered) {
      auto& registry = engine::ComponentRegistry::Global();
      engine::Localisation::Game().SetLanguage("English");
      engine::RegisterWidgets(loader, registry);
      engine::RegisterControls(loader, registry);
      engine::RegisterAnimation(loader, registry);
      engine::RegisterLayoutWidgets(loader, registry);
      framework::RegisterShell(loader, registry);
      // The shell's game data and sound manager.
      Ravok::Controller::RegisterDataComponents(registry);
      Ravok::Controller::RegisterSoundComponents(registry);
      loader.LoadTheme("ui/theme.xml");
      engine::FontCache::Global().SetFont("regular", "fonts/LeagueSpartan-SemiBold.otf.gz",
                                          "fonts/DejaVuSans.ttf.gz");
      engine::FontCache::Global().SetFont("bold", "fonts/LeagueSpartan-Bold.otf.gz",
                                          "fonts/DejaVuSans-Bold.ttf.gz");
      engine::FontCache::Global().SetFont("black", "fonts/LeagueSpartan-Black.otf.gz",
                                          "fonts/DejaVuSans-Bold.ttf.gz");
      registered = true;
    }
    runtime().SetSceneFactory([](const std::string& name) {
      auto scene = std::make_unique<engine::Scene>(name);
      scene->Root().AddChild("Screen").AddComponent<engine::Canvas>();
      return scene;
    });
    runtime().LoadSceneNow("First");
  }
  ~ShellFixture() override { engine::Tweens::Clear(); }

  engine::Runtime& runtime() { return host.GetRuntime(); }
  // The canvas of the current scene.
  engine::Node& Screen() { return *runtime().ActiveScene()->Find("Screen"); }
  // Brings the shell up on a canvas of the persistent scene.
  engine::Node& OpenShell() {
    engine::Node& canvas = runtime().Persistent().Root().AddChild("Shell");
    canvas.AddComponent<engine::Canvas>().SetSortOrder(100);
    engine::Node& shell = engine::LayoutLoader::Global().Instantiate("ui/shell.xml", canvas);
    Frames(1);
    return shell;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) host.Frame(kFrame);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  engine::GameHost host{[] {
    engine::HostOptions options;
    options.window = false;
    options.asset_root = QC_BUILT_ASSETS;
    // The test's own player folder: shards running side by side must not
    // share one preferences file.
    options.profile = testing_support::TestProfile().string();
    // Small, so that drawing minutes of frames stays quick.
    options.width = 320;
    options.height = 180;
    return options;
  }()};
};

}  // namespace testing_support
