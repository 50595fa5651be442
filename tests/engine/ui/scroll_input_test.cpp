// A list driven the way a finger drives it: window pixels through the event
// system, with the layout pass run after each frame as the game does.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scratch_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/game_host.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/register_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"

using namespace engine;

namespace {

// Each test starts from a list of ten buttons that has already been laid out, in a host without a
// window. Pointer positions are written in design units from the canvas centre, with y upwards,
// and go through Screen before the event system sees them.
struct ScrollInput : ::testing::Test {
  ScrollInput() {
    std::string error;
    EXPECT_TRUE(host.Open(&error)) << error;
    auto& loader = LayoutLoader::Global();
    RegisterWidgets(loader, ComponentRegistry::Global());
    RegisterLayoutWidgets(loader, ComponentRegistry::Global());
    Runtime& runtime = host.GetRuntime();
    runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
    Scene& scene = runtime.LoadSceneNow("Test");
    // Without this hook nothing here would run the layout pass, and the rows would not get their
    // places from frame to frame.
    runtime.AddLateHook([&runtime] { LayoutPass::RunIfDirty(runtime); });
    // Ten rows of 100 in a view 300 high, centred on the canvas.
    std::string rows;
    for (int i = 0; i < 10; ++i) rows += fmt::format(R"(<button name="row{}" size="600 100" sound=""/>)", i);
    folder.Write("ui/list.xml",
                 R"(<canvas name="ui"><scroll name="list" size="600 300">)" + rows + "</scroll></canvas>");
    // The loader is shared by the whole process, so the scratch folder is its root for this one
    // file only; the old root goes back before anything else is looked up.
    std::string previous = loader.AssetRoot();
    loader.SetAssetRoot(folder.Path().string());
    Node& canvas = loader.Instantiate("ui/list.xml", scene.Root());
    loader.SetAssetRoot(previous);
    view = canvas.Find("list")->GetComponent<ScrollView>();
    // The index is captured by value, so each listener reports its own row: a press on row1 adds 1
    // to clicked.
    for (int i = 0; i < 10; ++i)
      canvas.Find("list")
          ->FindDescendant(fmt::format("row{}", i))
          ->GetComponent<Button>()
          ->AddListener([this, i] { clicked.push_back(i); });
    // Frames run the late hook, so the rows are in place before a test sends its first pointer
    // event.
    host.Frame(1.0 / 60);
    host.Frame(1.0 / 60);
  }
  // Window pixels of a design position (1280x720 shows 1920x1080 design pixels).
  static Vec2 Screen(Vec2 design) { return {640 + design.x * 2 / 3, 360 - design.y * 2 / 3}; }
  float Scrolled() const { return view->Content()->AnchoredPosition().y; }

  testing_support::ScratchFolder folder;
  GameHost host{[] {
    HostOptions options;
    options.window = false;
    options.asset_root = QC_TEST_ASSETS;
    return options;
  }()};
  ScrollView* view = nullptr;
  std::vector<int> clicked;
};

// The view spans 150 to -150, so at rest row0 covers 150 to 50 and row1 covers 50 to -50; the
// centre therefore presses index 1.
TEST_F(ScrollInput, ATapPressesARowAndADragScrollsInstead) {
  EventSystem& events = host.Events();
  events.PointerDown(0, Screen({0, 0}));  // the second row
  events.PointerUp(0, Screen({0, 0}));
  EXPECT_EQ(clicked, (std::vector<int>{1}));

  events.PointerDown(0, Screen({0, 0}));
  // A frame follows each move of 50, so the drag takes up time and has a speed when the finger
  // lifts.
  for (int step = 1; step <= 4; ++step) {
    events.PointerMove(0, Screen({0, 50.0f * step}));
    host.Frame(1.0 / 60);
  }
  events.PointerUp(0, Screen({0, 200}));
  EXPECT_EQ(clicked, (std::vector<int>{1})) << "a drag is no click";
  EXPECT_NEAR(Scrolled(), 200, 1) << "the content stays under the finger";
  for (int i = 0; i < 120; ++i) host.Frame(1.0 / 60);
  EXPECT_GT(Scrolled(), 200) << "and coasts on after it lets go";
  // Ten rows of 100 in a view of 300 leave 700 to scroll, which the coasting list must not pass.
  EXPECT_LE(Scrolled(), 700);
}

TEST_F(ScrollInput, TheWheelScrollsTheListUnderThePointer) {
  host.Events().Scroll(Screen({0, 0}), -2);
  // Two wheel steps move the list by 80, so one step is worth 40.
  EXPECT_EQ(Scrolled(), 80);
  host.Events().Scroll(Screen({0, 400}), -2);  // above the list: nothing there
  EXPECT_EQ(Scrolled(), 80);
}

}  // namespace
