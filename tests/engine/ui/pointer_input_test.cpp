/*
 * Checks which button a touch reaches, when a touch counts as a click, and how a press changes a
 * button's scale. The fixture opens a windowless host with a canvas, and tests add solid buttons
 * that count clicks into an integer of their own. Touches go directly into the event system in
 * window pixels, converted from design positions.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/event_system.h"
#include "engine/ui/game_host.h"
#include "engine/ui/image.h"

using namespace engine;

namespace {

struct PointerInput : ::testing::Test {
  PointerInput() {
    std::string error;
    EXPECT_TRUE(host.Open(&error)) << error;
    host.GetRuntime().SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
    Scene& scene = host.GetRuntime().LoadSceneNow("Test");
    canvas = &scene.Root().AddChild("canvas");
    canvas->AddComponent<Canvas>();
    host.Frame(1.0 / 60);
  }
  // A solid square button at a design position, 200 design pixels wide.
  Button& MakeButton(const char* name, Vec2 position, int* clicks) {
    Node& node = canvas->AddChild(name);
    node.SetSize({200, 200});
    node.SetAnchoredPosition(position);
    node.AddComponent<Image>().SetSolid(true);
    auto& button = node.AddComponent<Button>();
    button.SetClickSound("");
    // The listener keeps the caller's pointer, so the counter must outlive any click on the
    // button.
    button.AddListener([clicks] { ++*clicks; });
    return button;
  }
  // Window pixels of a design position (1280x720 shows 1920x1080 design pixels).
  static Vec2 Screen(Vec2 design) { return {640 + design.x * 2 / 3, 360 - design.y * 2 / 3}; }
  void Tap(Vec2 design) {
    // Runs a frame before the touch, after whatever the test has just changed on the nodes.
    host.Frame(1.0 / 60);
    host.Events().PointerDown(0, Screen(design));
    host.Events().PointerUp(0, Screen(design));
  }
  GameHost host{[] {
    HostOptions o;
    o.window = false;
    o.asset_root = QC_TEST_ASSETS;
    return o;
  }()};
  Node* canvas = nullptr;
};

TEST_F(PointerInput, ClicksReachTheTopmostButtonOnly) {
  int below = 0, above = 0;
  MakeButton("below", {0, 0}, &below);
  MakeButton("above", {50, 0}, &above);
  // The lower button spans x from -100 to 100 and the upper one from -50 to 150, so -80 lies on
  // the first alone and 40 on both.
  Tap({-80, 0});  // only the lower one is there
  Tap({40, 0});   // both are there: the later sibling is drawn on top
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 1);
}

TEST_F(PointerInput, HiddenCollapsedAndDisabledButtonsAreNotPressed) {
  int clicks = 0;
  Button& button = MakeButton("b", {0, 0}, &clicks);
  button.GetNode().SetScale(0);
  Tap({0, 0});
  button.GetNode().SetScale(1);
  button.GetNode().SetActive(false);
  Tap({0, 0});
  button.GetNode().SetActive(true);
  button.SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  std::string why;
  // Scale and active state are restored by now, so being disabled is the reason left to report.
  EXPECT_FALSE(host.Events().Reachable(button.GetNode(), &why));
  EXPECT_EQ(why, "disabled");
  button.Click();  // from code, a click works on a disabled button
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInput, DraggingOffAButtonIsNoClickAndAListenerMayClearAll) {
  int clicks = 0;
  Button& button = MakeButton("b", {0, 0}, &clicks);
  host.Events().PointerDown(0, Screen({0, 0}));
  // The button ends at x = 100, so the finger is well outside when it lifts.
  host.Events().PointerMove(0, Screen({400, 0}));
  host.Events().PointerUp(0, Screen({400, 0}));
  EXPECT_EQ(clicks, 0);
  int second = 0;
  // Listeners run in the order they were added: the counter, then this one, which clears the list
  // during the call so that the third never runs.
  button.AddListener([&] { button.RemoveAllListeners(); });
  button.AddListener([&] { ++second; });
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(PointerInput, APressGivesBackTheButtonsOwnScaleUnlessSomethingElseSetIt) {
  int clicks = 0;
  Button& button = MakeButton("half", {0, 0}, &clicks);
  button.GetNode().SetScale(0.5f);
  host.Frame(1.0 / 60);
  host.Events().PointerDown(0, Screen({0, 0}));
  // While held, the button shrinks from its own 0.5, and the release must return exactly that
  // value, not 1.
  EXPECT_LT(button.GetNode().Scale().x, 0.5f);
  host.Events().PointerUp(0, Screen({0, 0}));
  EXPECT_EQ(button.GetNode().Scale(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(clicks, 1);
  // Hidden by scale 0 while held: the release must not bring it back.
  host.Events().PointerDown(0, Screen({0, 0}));
  // The scale set here replaces the pressed one, so the release must leave it at 0.
  button.GetNode().SetScale(0);
  host.Events().PointerUp(0, Screen({0, 0}));
  EXPECT_EQ(button.GetNode().Scale(), (Vec2{0, 0}));
}

}  // namespace
