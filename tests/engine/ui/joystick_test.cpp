/*
 * Drives on-screen sticks and key-bound buttons through a windowless host and checks both their
 * state and the order of their events. Touches go straight into the event system, while keys and
 * mouse are set on the global input state and take effect when a frame runs. The fixture builds a
 * canvas and sticks whose listeners append tagged words to one shared log, which the tests compare
 * or count. The last test takes its sticks and buttons from a layout file instead.
 */
#include "engine/ui/joystick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/register_skeletons.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/button_key.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/game_host.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"

using namespace engine;

namespace {

// Sticks on a canvas; every listener writes what it heard into `heard`.
struct Sticks : ::testing::Test {
  Sticks() {
    std::string error;
    EXPECT_TRUE(host.Open(&error)) << error;
    host.GetRuntime().SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
    Scene& scene = host.GetRuntime().LoadSceneNow("Test");
    canvas = &scene.Root().AddChild("canvas");
    canvas->AddComponent<Canvas>();
    host.Frame(1.0 / 60);
  }
  ~Sticks() override {
    // Input is static and outlives the fixture, so a key left down by one test would still be held
    // when the next one starts.
    for (const char* key : {"W", "A", "S", "D", "Q", "Space"}) Input::ReleaseKey(key);
    Input::ReleaseMouse();
    Input::SetTextEntry(false);
  }
  // A stick 300 design pixels wide (radius 150) centred at a design position.
  Joystick& MakeStick(const char* name, Vec2 centre, std::string binding = {}) {
    Node& node = canvas->AddChild(name);
    node.SetSize({300, 300});
    node.SetAnchoredPosition(centre);
    node.AddComponent<Image>().SetSolid(true);
    auto& stick = node.AddComponent<Joystick>();
    stick.SetBinding(std::move(binding));
    // Each listener copies the tag, because this local string is gone by the time an event
    // arrives.
    std::string tag = std::string(name) + ".";
    auto& on = stick.On();
    on.touch_start = [this, tag] { heard.push_back(tag + "start"); };
    on.touch_up = [this, tag] { heard.push_back(tag + "up"); };
    on.press = [this, tag] { heard.push_back(tag + "press"); };
    on.release = [this, tag] { heard.push_back(tag + "release"); };
    on.move_end = [this, tag] { heard.push_back(tag + "end"); };
    on.pushed_up = [this, tag] { heard.push_back(tag + "pushed_up"); };
    on.pushed_down = [this, tag] { heard.push_back(tag + "pushed_down"); };
    on.move = [this, tag](Vec2) { heard.push_back(tag + "move"); };
    return stick;
  }
  // The design origin is the middle of the window with y upwards, while window pixels count y
  // downwards. At 2/3 scale, (600, -200) becomes (1040, 493.3).
  static Vec2 Screen(Vec2 design) { return {640 + design.x * 2 / 3, 360 - design.y * 2 / 3}; }
  void Frame() { host.Frame(1.0 / 60); }
  size_t Count(const std::string& what) const { return std::count(heard.begin(), heard.end(), what); }

  // Before the host: a stick still held when the host ends tells of its release.
  std::vector<std::string> heard;
  GameHost host{[] {
    HostOptions o;
    o.window = false;
    o.asset_root = QC_TEST_ASSETS;
    return o;
  }()};
  Node* canvas = nullptr;
};

TEST_F(Sticks, VectorFollowsTheFingerAndMoveComesEveryFrameWhileHeld) {
  Joystick& stick = MakeStick("move", {-600, -200});
  Frame();
  host.Events().PointerDown(1, Screen({-600 + 75, -200}));
  EXPECT_NEAR(stick.Vector().x, 0.5f, 1e-3);
  // 600 units up is four times the radius, yet the vector stops at length 1.
  host.Events().PointerMove(1, Screen({-600, -200 + 600}));  // far beyond the rim, straight up
  EXPECT_NEAR(stick.Vector().x, 0, 1e-3);
  EXPECT_NEAR(stick.Vector().y, 1, 1e-3);
  // These three frames account for the three "move.move" entries. The touch calls themselves add
  // none, and neither does the frame after the finger lifts.
  for (int i = 0; i < 3; ++i) Frame();  // holding still
  host.Events().PointerUp(1, Screen({-600, 400}));
  Frame();
  // "pushed_up" is told once, although the stick stays up for three frames.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"move.start", "move.press", "move.pushed_up", "move.move", "move.move",
                                      "move.move", "move.release", "move.up", "move.end"}));
  EXPECT_EQ(stick.Vector(), Vec2{});

  // A tap without a drag still starts and ends.
  heard.clear();
  host.Events().PointerDown(1, Screen({-600, -200}));
  host.Events().PointerUp(1, Screen({-600, -200}));
  EXPECT_EQ(Count("move.start"), 1u);
  EXPECT_EQ(Count("move.up"), 1u);
}

TEST_F(Sticks, EachStickFollowsOnlyItsOwnFinger) {
  Joystick& left = MakeStick("left", {-600, -200});
  Joystick& right = MakeStick("right", {600, -200});
  Frame();
  host.Events().PointerDown(1, Screen({-600 - 150, -200}));
  host.Events().PointerDown(2, Screen({600 + 150, -200}));
  // Finger 2 goes from the right rim (1, 0) to the bottom rim (0, -1) of its stick, while finger 1
  // stays on the left one.
  host.Events().PointerMove(2, Screen({600, -200 - 150}));
  EXPECT_NEAR(left.Vector().x, -1, 1e-3);
  EXPECT_NEAR(right.Vector().y, -1, 1e-3);
  EXPECT_EQ(Count("right.pushed_down"), 1u);
  // Every finger down is listed where it is now, one on the playfield too.
  host.Events().PointerDown(4, {640, 100});
  host.Events().PointerMove(4, {700, 120});
  // Positions come back in window pixels. Finger 4 is given in raw pixels, so it is compared
  // without `Screen`.
  EXPECT_EQ(host.Events().PointerPositions(),
            (std::vector<Vec2>{Screen({-750, -200}), Screen({600, -350}), Vec2{700, 120}}));
  host.Events().PointerUp(4, {700, 120});
  host.Events().PointerUp(2, Screen({600, -350}));
  EXPECT_EQ(host.Events().PointerPositions(), std::vector<Vec2>{Screen({-750, -200})});
  EXPECT_TRUE(left.Held());
  EXPECT_FALSE(right.Held());
  // A deactivated stick lets go without a word and takes no finger.
  heard.clear();
  left.SetActivated(false);
  // Lifting the finger that held the stick, and then pressing its centre with a new one, must both
  // leave the log empty.
  host.Events().PointerUp(1, Screen({-750, -200}));
  host.Events().PointerDown(3, Screen({-600, -200}));
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(left.Held());
}

TEST_F(Sticks, KeysActAsAFingerOnTheirStick) {
  Joystick& move = MakeStick("move", {-600, -200}, "wasd");
  Input::PressKey("W");
  Frame();
  EXPECT_NEAR(move.Vector().y, 1, 1e-3);
  // W and D together point at (1, 1), which is scaled to length 1, giving 0.7071 on each axis.
  Input::PressKey("D");
  Frame();
  EXPECT_NEAR(move.Vector().x, 0.7071f, 1e-3);
  EXPECT_NEAR(move.Vector().y, 0.7071f, 1e-3);
  // Both keys go up before the next frame, so the stick never sees one of them alone.
  Input::ReleaseKey("W");
  Input::ReleaseKey("D");
  Frame();
  // The same order as for a finger: two held frames give two moves, and turning from up to
  // up-right tells no second push.
  EXPECT_EQ(heard, (std::vector<std::string>{"move.start", "move.press", "move.pushed_up", "move.move",
                                             "move.move", "move.release", "move.up", "move.end"}));
  // A real finger has the stick: the keys wait.
  host.Events().PointerDown(1, Screen({-600 - 150, -200}));
  Input::PressKey("W");
  Frame();
  // W alone would bring x to 0, so -1 shows that the finger still decides.
  EXPECT_NEAR(move.Vector().x, -1, 1e-3);
}

TEST_F(Sticks, PointerBindingsAimFromTheMiddleTowardsThePointer) {
  Joystick& attack = MakeStick("attack", {600, -200}, "mouse");
  Joystick& skill = MakeStick("skill", {300, -300}, "Q");
  Frame();
  // Mouse held on the playfield, up and to the right of the middle.
  Input::MoveMouse({640 + 300, 360 - 300});
  Input::PressMouse();
  Frame();
  EXPECT_NEAR(attack.Vector().x, 0.7071f, 1e-3);
  EXPECT_NEAR(attack.Vector().y, 0.7071f, 1e-3);
  EXPECT_FALSE(skill.Held());
  Input::ReleaseMouse();
  Frame();
  EXPECT_FALSE(attack.Held());
  // A press on a widget is the widget's, not the playfield's.
  Input::MoveMouse(Screen({600, -200}));
  Input::PressMouse();
  Frame();
  EXPECT_FALSE(attack.Held());
  Input::ReleaseMouse();
  // Holding Q aims the skill stick the same way.
  Input::MoveMouse({640 - 100, 360});
  Input::PressKey("Q");
  Frame();
  EXPECT_NEAR(skill.Vector().x, -1, 1e-3);
  Input::ReleaseKey("Q");
  Frame();
  EXPECT_EQ(Count("skill.end"), 1u);
}

TEST_F(Sticks, AKeyPressesItsButton) {
  Node& node = canvas->AddChild("jump");
  node.SetSize({200, 200});
  node.AddComponent<Image>().SetSolid(true);
  auto& button = node.AddComponent<Button>();
  button.SetClickSound("");
  int clicks = 0;
  button.AddListener([&] { ++clicks; });
  node.AddComponent<ButtonKey>().SetKey("Space");
  Input::PressKey("Space");
  Frame();
  Frame();
  // The click counts while the key is still down, and the second held frame adds no other.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(button.Pressed());
  Input::ReleaseKey("Space");
  Frame();
  EXPECT_FALSE(button.Pressed());
  // With the button disabled, a new press of the key leaves the count at 1.
  button.SetInteractable(false);
  Input::PressKey("Space");
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Sticks, BindingsRestWhileATextFieldHasTheFocus) {
  Joystick& move = MakeStick("move", {-600, -200}, "wasd");
  Joystick& skill = MakeStick("skill", {300, -300}, "Q");
  Node& node = canvas->AddChild("jump");
  node.SetSize({200, 200});
  node.AddComponent<Image>().SetSolid(true);
  auto& button = node.AddComponent<Button>();
  button.SetClickSound("");
  int clicks = 0;
  button.AddListener([&] { ++clicks; });
  node.AddComponent<ButtonKey>().SetKey("Space");

  // Walking, then a field takes the focus: the stick lets go.
  Input::PressKey("D");
  Frame();
  ASSERT_TRUE(move.Held());
  // D stays down in the input state, so the stick lets go because of the text entry and not
  // because of a key release.
  Input::SetTextEntry(true);
  Frame();
  EXPECT_FALSE(move.Held());
  // "qwasd " typed into the field.
  for (const char* key : {"Q", "W", "Space"}) Input::PressKey(key);
  Frame();
  Frame();
  EXPECT_FALSE(move.Held());
  EXPECT_FALSE(skill.Held());
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.Pressed());
  // The field lets go: the keys still held work again.
  Input::SetTextEntry(false);
  Frame();
  EXPECT_TRUE(move.Held());
  EXPECT_TRUE(skill.Held());
}

TEST_F(Sticks, LayoutsBindSticksAndButtonsToKeys) {
  auto& loader = LayoutLoader::Global();
  // The loader is a global object, so the asset root and the widgets must be set on it before the
  // layout is instantiated.
  loader.SetAssetRoot(QC_TEST_ASSETS);
  RegisterWidgets(loader, ComponentRegistry::Global());
  RegisterAnimationRuntime(loader, ComponentRegistry::Global());
  Node& pad = loader.Instantiate("ui/pad.xml", *canvas);
  int jumps = 0;
  pad.Find("jump")->GetComponent<Button>()->AddListener([&] { ++jumps; });
  Joystick* move = pad.Find("move")->GetComponent<Joystick>();
  Frame();
  Input::PressKey("A");
  Input::PressKey("Space");
  Frame();
  EXPECT_NEAR(move->Vector().x, -1, 1e-3);
  // A full push to the left carries the knob 150 units from its resting place.
  EXPECT_NEAR(pad.Find("move/knob")->AnchoredPosition().x, -150, 1e-2);
  EXPECT_EQ(jumps, 1);
  Input::ReleaseKey("A");
}

}  // namespace
