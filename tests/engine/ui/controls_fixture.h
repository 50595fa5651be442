/*
 * Builds a host without a window, lays out ui/controls.xml on a canvas, and gives tests the means
 * to find controls and feed them input. Pointer input goes through the host's event system, keys
 * and text through the global Input, and each input helper then runs one frame. Positions are
 * design pixels from the canvas centre with y upwards: At finds one for a node, and Screen turns
 * it into window pixels. The loader, font cache and Input are shared by the whole process, so the
 * destructor clears the input state.
 */
#pragma once
// A screen of every control on an off-screen host, driven through the
// pointer events and keys that the window would feed.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/input/input.h"
#include "engine/render/font_cache.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/game_host.h"
#include "engine/ui/input_field.h"
#include "engine/ui/register_controls.h"
#include "engine/ui/widgets.h"

namespace testing_support {

struct Controls : ::testing::Test {
  static constexpr double kFrame = 1.0 / 60;

  Controls() {
    std::string error;
    EXPECT_TRUE(host.Open(&error)) << error;
    auto& loader = engine::LayoutLoader::Global();
    loader.SetAssetRoot(QC_TEST_ASSETS);
    engine::RegisterWidgets(loader, engine::ComponentRegistry::Global());
    engine::RegisterControls(loader, engine::ComponentRegistry::Global());
    // The test assets hold no pictures: the controls are drawn without them.
    loader.AddStyle("toggle", {{"box-off", ""}, {"box-on", ""}, {"check", ""}, {"knob", ""}});
    loader.AddStyle("slider", {{"track", ""}, {"fill", ""}, {"knob", ""}});
    loader.AddStyle("bar", {{"track", ""}, {"fill", ""}});
    loader.AddStyle("dropdown", {{"sprite", ""}, {"list", ""}, {"selected", ""}, {"sound", ""}});
    loader.AddStyle("input", {{"sprite", ""}, {"focused", ""}});
    loader.AddStyle("tooltip", {{"sprite", ""}});
    const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    engine::FontCache::Global().SetFont("regular", font, font);
    // The factory has to be in place before LoadSceneNow asks the runtime for the scene.
    host.GetRuntime().SetSceneFactory(
        [](const std::string& name) { return std::make_unique<engine::Scene>(name); });
    engine::Scene& scene = host.GetRuntime().LoadSceneNow("Test");
    canvas = &scene.Root().AddChild("canvas");
    canvas->AddComponent<engine::Canvas>();
    // Passes presses on to InputField, so that a press landing on no field can still end an edit.
    host.Events().SetPressHook(&engine::InputField::PointerPressed);
    screen = &loader.Instantiate("ui/controls.xml", *canvas);
    // One frame runs here so that a test body starts on a screen that has already been updated.
    host.Frame(kFrame);
  }
  ~Controls() override {
    // Input outlives the fixture. A modifier still held or a composition still open would
    // otherwise carry over into the next test.
    for (const char* key : {"Left Ctrl", "Left Shift"}) engine::Input::ReleaseKey(key);
    engine::Input::SetComposition("");
    engine::Input::BeginFrame();
  }

  template <typename T>
  T& Get(const char* name) {
    engine::Node* node = screen->FindDescendant(name);
    EXPECT_NE(node, nullptr) << name;
    return *node->GetComponent<T>();
  }

  // Window pixels of a design position (1280x720 shows 1920x1080 design pixels).
  static engine::Vec2 Screen(engine::Vec2 design) { return {640 + design.x * 2 / 3, 360 - design.y * 2 / 3}; }
  // The design position of a point of a node, in its own units from its centre.
  engine::Vec2 At(const engine::Node& node, engine::Vec2 offset = {}) {
    // Goes from the node's space to the world, then back through the canvas's inverse matrix.
    // Subtracting the canvas centre makes the result count from the middle, which is what Screen
    // expects.
    engine::Vec2 world = node.WorldMatrix().Apply(node.LocalRect().Center() + offset);
    return canvas->WorldMatrix().Inverse().Apply(world) - canvas->LocalRect().Center();
  }
  void Tap(engine::Vec2 design) {
    // Screen scales by two thirds and flips y: the design point (800, -450) lands on window pixel
    // (1173.3, 660).
    host.Events().PointerDown(0, Screen(design));
    host.Events().PointerUp(0, Screen(design));
    host.Frame(kFrame);
  }
  void Drag(engine::Vec2 from, engine::Vec2 to) {
    host.Events().PointerDown(0, Screen(from));
    // Four moves, at 25, 50, 75 and 100 percent of the way, make this a drag and not a single
    // jump. The whole gesture is sent before a frame runs.
    for (int step = 1; step <= 4; ++step)
      host.Events().PointerMove(0, Screen(engine::Lerp(from, to, step / 4.0f)));
    host.Events().PointerUp(0, Screen(to));
    host.Frame(kFrame);
  }
  // Presses keys together for one frame, then lets them go.
  void Keys(std::initializer_list<const char*> keys) {
    for (const char* key : keys) engine::Input::PressKey(key);
    host.Frame(kFrame);
    // Released after the frame, so that the frame sees the keys held together and the next call
    // counts as a new press.
    for (const char* key : keys) engine::Input::ReleaseKey(key);
  }
  void Type(const std::string& text) {
    engine::Input::AddText(text);
    host.Frame(kFrame);
  }

  // The options must be complete when the host is constructed, which is before the constructor
  // body opens it; hence the lambda.
  engine::GameHost host{[] {
    engine::HostOptions options;
    options.window = false;
    options.asset_root = QC_TEST_ASSETS;
    return options;
  }()};
  engine::Node* canvas = nullptr;
  engine::Node* screen = nullptr;
};

}  // namespace testing_support
