// The screens shell played through the driver as a player would, at three
// window shapes: every kind of dialog, the loading overlay, the notice, the
// item description, the screen stack with its Back button, a scene change
// behind the loading screen, and the double Back press. Each step leaves a
// screenshot in build/shots/.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_setup.h"
#include "driver.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/localisation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/game_host.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "framework/core/base_screen.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/have_need_text.h"
#include "framework/ui/load_asset_bundle.h"
#include "framework/ui/pop_in_alert.h"
#include "framework/ui/price_pair.h"
#include "framework/ui/reward_cell_view.h"
#include "framework/ui/row_list.h"
#include "framework/ui/tab_strip.h"
#include "framework/ui/ui_screen_manager.h"
#include "headless_options.h"

namespace {

using framework::UIScreenManager;

// A lobby panel in miniature: shows itself while on top of the stack. The
// layout names each one's screen id, and the manager finds them on waking.
struct TourPanel : framework::BaseScreen {
  QC_COMPONENT(TourPanel)
  void OnActivated(const framework::ScreenArguments&) override { GetNode().SetActive(true); }
  // The panel is hidden and not destroyed, so going back can activate the same node again.
  void OnDeactivated() override { GetNode().SetActive(false); }
};

// Holds a finger on the item to show its description.
struct HoldForDetails : engine::Component, engine::PointerTarget {
  // Asks for the press and the release alike: the press shows the description, and without the
  // release nothing here would take it away.
  QC_COMPONENT(HoldForDetails)
  uint32_t PointerKinds() const override { return kDown | kUp; }
  void OnPointerDown(const engine::PointerEvent&) override {
    // The description is placed at local x 0 and the far end of the rect in y, taken to world
    // space: a rect with y -40 and height 80 gives the local point (0, 40).
    framework::DialogExViewScript::Instance()->ShowItemDescription(
        "Golden arrow: a shot that pierces one shield",
        GetNode().WorldMatrix().Apply({0, GetNode().LocalRect().y + GetNode().LocalRect().height}));
  }
  void OnPointerUp(const engine::PointerEvent&) override {
    framework::DialogExViewScript::Instance()->HideItemDescription();
  }
};

// Handed to OpenSceneLoader as a routine to run. Its 1.5 s keep the change going while the test
// takes its shot 0.5 s after asking for it.
engine::Routine Prepare() { co_await engine::Seconds(1.5); }

// Ends the loading overlay one second after the tap that raised it; the script takes its shot at
// 0.2 s, while this is still waiting.
engine::Routine HideLoading() {
  co_await engine::Seconds(1);
  framework::DialogExViewScript::Instance()->ShowLoading(false);
}

// Joins the buttons of the tour's layout to the shell. Callbacks report by writing a line into
// `status`, and the script waits for that line with "until", so a text on screen is the proof that
// a callback ran.
struct TourView : engine::Component {
  QC_COMPONENT(TourView)
  engine::Handle<engine::Label> status;
  // Held by the view and not by Start, so the list lives on after Start has returned.
  std::unique_ptr<framework::RowList> rows_;
  void Bind(engine::Binder& binder) override { binder.Bind("status", status); }
  // Finds a button by its node's name anywhere below this view. The layout must have that node
  // with a Button on it, as neither pointer is checked.
  void On(const char* name, std::function<void()> call) {
    GetNode().FindDescendant(name)->GetComponent<engine::Button>()->AddListener(std::move(call));
  }
  void Start() override {
    using framework::DialogExViewScript;
    // Both instances belong to the shell, so the Start scene must have been loaded before this
    // runs. The listeners below keep the plain pointers.
    auto* dialogs = DialogExViewScript::Instance();
    auto* screens = UIScreenManager::Instance();
    // The lobby becomes the bottom of the screen stack. Shop and heroes go on top of it, which
    // makes three, and two steps back leave the one that the test counts.
    screens->ShowScreen(UIScreenManager::EScreenName::MAIN_LOBBY);
    GetNode().FindDescendant("item")->AddComponent<HoldForDetails>();
    On("dialog", [this, dialogs] {
      dialogs->ShowDialog("Your mail box is full. Delete old mail to receive new gifts.",
                          [this] { status->SetText("Pressed OK"); });
    });
    On("confirm", [this, dialogs] {
      dialogs->ShowFullPopup(
          "Buy the Forest Cloak for 120 rubies?", [this] { status->SetText("Bought"); },
          [this] { status->SetText("Not bought"); }, "", "Buy", "Cancel");
    });
    // The callbacks of both buttons are empty and only the last one writes to `status`, so "Closed
    // by itself" can come from nothing but the three seconds running out.
    On("timed", [this, dialogs] {
      dialogs->ShowFullPopup("Join the match? It starts by itself in 3 seconds.", {}, {}, "", "Join", "Later",
                             true, DialogExViewScript::depth::prioritize, 3,
                             [this] { status->SetText("Closed by itself"); });
    });
    // A request that answers in a second.
    On("loading", [this, dialogs] {
      dialogs->ShowLoading(true);
      StartRoutine(HideLoading());
    });
    On("notice", [dialogs] { dialogs->ShowNotification("Your friend Bramble is online"); });
    // Opening and closing are asked for in the same tap; the script takes its shot 0.1 s later and
    // then gives the overlay another second.
    On("overlay", [] {
      framework::LoadAssetBundle::instance()->OpenLoading();
      framework::LoadAssetBundle::instance()->CloseLoading();
    });
    On("change",
       [] { framework::LoadAssetBundle::instance()->OpenSceneLoader("", "Start", true, {}, {}, Prepare()); });
    On("shop", [screens] { screens->ShowScreen(UIScreenManager::EScreenName::SHOP_PANEL); });
    On("heroes", [screens] { screens->ShowScreen(UIScreenManager::EScreenName::HEROES_PANEL); });
    // The heroes panel: tabs, a list of reward cells, a price and a sale.
    engine::Node& heroes = *GetNode().FindDescendant("Heroes");
    engine::Node& cells = *heroes.FindDescendant("cells");
    // The first child of `cells` serves as the pattern for the rows, so the layout must hold at
    // least one. The list is capped at 3.
    rows_ =
        std::make_unique<framework::RowList>(cells, &cells.Child(0), framework::RowList::Policy::Capped, 3);
    // Four rewards for a list of three rows: the last, "Hidden", lies past the cap and is there to
    // be left out. The third has an empty description, to show a cell without one.
    rows_->Bind(std::vector<framework::RewardCell>{{"ui/icon_gold", "Gold", "Spent in the shop", 1250},
                                                   {"ui/icon_ruby", "Rubies", "Rare and precious", 30},
                                                   {"ui/icon_gold", "Lucky coin", "", 1},
                                                   {"ui/icon_ruby", "Hidden", "", 1}},
                [](engine::Node& row, const framework::RewardCell& cell, size_t) {
                  row.GetComponent<framework::RewardCellView>()->Show(cell);
                });
    heroes.FindDescendant("PricePair")->GetComponent<framework::PricePair>()->SetPrice(1200, 35);
    heroes.FindDescendant("have")->GetComponent<engine::Label>()->SetText(
        framework::HaveNeedText::Format(12, 30));
    heroes.FindDescendant("tabs")->GetComponent<framework::TabStrip>()->ShowNotice(1, true);
    auto* alert = GetNode().FindDescendant("PopInAlert")->GetComponent<framework::PopInAlert>();
    On("sell", [this, alert] {
      alert->Show("Sell 3 arrows for 120 gold?", "Sell", [this] { status->SetText("Sold"); });
    });
    // Both panels have a button named "back", so the search starts from the panel; On searches the
    // whole view and could not tell the two apart.
    for (auto* panel : {"Shop", "Heroes"})
      GetNode().FindDescendant(panel)->FindDescendant("back")->GetComponent<engine::Button>()->AddListener(
          [screens] { screens->GoBackScreen(); });
  }
};

struct Shape {
  int width, height;
};

class ShellJourney : public ::testing::TestWithParam<Shape> {};

TEST_P(ShellJourney, EveryPieceOfTheShellAnswersThePlayer) {
  Shape shape = GetParam();
  engine::HostOptions options = testing_support::HeadlessOptions(shape.width, shape.height);
  engine::GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Open(&error)) << error;
  // The test runs once for each shape in one process, while the registry is global, so set-up and
  // registration happen the first time only. They must come before "Tour" is loaded, because
  // TourView and TourPanel reach the scene through its layout.
  static bool set_up = false;
  if (!set_up) {
    app::SetUpGame();
    auto& registry = engine::ComponentRegistry::Global();
    registry.Add<TourView>();
    registry.Add<TourPanel>();
    registry.Add<HoldForDetails>();
    set_up = true;
  }
  // The script finds most widgets by their English text, so the language is fixed before any scene
  // is loaded.
  engine::Localisation::Game().SetLanguage("English");
  auto& runtime = host.GetRuntime();
  // The game's first scene brings the shell; the tour is a scene of its own.
  runtime.LoadSceneNow("Start");
  // One frame is played between the two scenes, so the shell has run before TourView asks for its
  // instances.
  host.Frame(drive::kFrame);
  // Only "Tour" is built here, as a canvas with the test's layout under it. Other names go on to
  // the usual loader, which the later change to "Start" depends on.
  runtime.SetSceneFactory([](const std::string& name) {
    if (name != "Tour") return engine::LayoutLoader::Global().LoadScene(name);
    auto made = std::make_unique<engine::Scene>(name);
    engine::Node& canvas = made->Root().AddChild("Screen");
    canvas.AddComponent<engine::Canvas>();
    engine::LayoutLoader::Global().Instantiate(QC_JOURNEYS "/layouts/shell.xml", canvas);
    return made;
  });
  runtime.LoadSceneNow("Tour");
  drive::Driver driver(host);
  // Each shape has a folder of its own, such as shell-1024x768, so the shots can keep the same
  // names in all three.
  std::string shots = fmt::format("{}/shell-{}x{}", QC_SHOTS, shape.width, shape.height);
  std::filesystem::create_directories(shots);
  // A refused command is recorded as a failure with the driver's answer, but the script plays on.
  // The answer is returned for callers that read it, as "look" does below.
  auto ok = [&](const std::string& line) {
    auto answer = driver.Answer(line);
    EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
    return answer;
  };
  auto shot = [&](const char* name) { ok(fmt::format("shot {}/{}.png", shots, name)); };
  const char* dialogs[] = {
      "wait 0.1",
      "tap \"Dialog\"",
      "wait 0.4",
  };
  for (const char* line : dialogs) ok(line);
  shot("dialog");
  // The dialog covers the screen: nothing behind it can be pressed.
  EXPECT_FALSE(driver.Answer("tap \"Confirm\"").value("ok", true));
  // The tap on "Confirm" that was refused a moment ago must pass now that OK has closed the
  // dialog.
  for (const char* line : {"tap \"OK\"", "until \"Pressed OK\" 1", "tap \"Confirm\"", "wait 0.4"}) ok(line);
  shot("confirm");
  for (const char* line : {"tap \"Cancel\"", "until \"Not bought\" 1", "tap \"Timed confirm\"", "wait 0.4"})
    ok(line);
  shot("timed-confirm");
  // The popup has used 0.4 s of its three seconds by now, so a limit of 4 covers the remaining 2.6
  // with room to spare.
  for (const char* line : {"until \"Closed by itself\" 4", "tap \"Loading\"", "wait 0.2"}) ok(line);
  shot("loading");
  // With the 0.2 s before the shot this makes 1.2 s, past the one second after which HideLoading
  // takes the overlay down, so "Notice" can be tapped next.
  ok("wait 1");
  for (const char* line : {"tap \"Notice\"", "wait 0.5"}) ok(line);
  shot("notice");
  // A limit of zero allows no further waiting: the notice has to be on screen already.
  ok("until \"Your friend Bramble is online\" 0");
  for (const char* line : {"wait 3", "tap \"Overlay\"", "wait 0.1"}) ok(line);
  shot("overlay");
  ok("wait 1");
  // The screen stack: shop, then heroes, then back twice.
  for (const char* line : {"tap \"Shop\"", "until \"Hold for details\" 1"}) ok(line);
  // The default is true, so an answer without "ok" would count as a pass of the tap and fail the
  // test; the driver has to refuse outright.
  EXPECT_FALSE(driver.Answer("tap \"Dialog\"").value("ok", true)) << "the home panel left the top";
  auto look = ok("look");
  for (auto& widget : look["widgets"])
    if (widget["text"] == "Hold for details") {
      // The rect is x, y, width and height, and the finger goes to its middle: 100, 200, 80, 40
      // gives the point 140, 220.
      auto rect = widget["rect"];
      float x = rect[0].get<float>() + rect[2].get<float>() / 2,
            y = rect[1].get<float>() + rect[3].get<float>() / 2;
      // Press and release are sent apart, since the description is up only while the finger is
      // down and the shot has to fall between them.
      ok(fmt::format("touch 0 down {} {}", x, y));
      ok("wait 0.1");
      shot("item-description");
      ok(fmt::format("touch 0 up {} {}", x, y));
    }
  for (const char* line : {"tap \"Heroes\"", "wait 0.1", "tap \"Skills\"", "wait 0.1"}) ok(line);
  shot("screen-stack");
  for (const char* line : {"tap \"Sell\"", "wait 0.3"}) ok(line);
  shot("pop-in-alert");
  for (const char* line : {"tap \"OK\"", "wait 0.3"}) ok(line);
  for (const char* line :
       {"tap \"Back\"", "until \"Hold for details\" 1", "tap \"Back\"", "until \"Dialog\" 1"})
    ok(line);
  // Home, shop and heroes made three; the two taps on "Back" leave only the home panel.
  EXPECT_EQ(UIScreenManager::Instance()->StackSize(), 1u);
  // A scene change behind the loading screen: tip and bar, then the new scene.
  for (const char* line : {"tap \"Change scene\"", "wait 0.5"}) ok(line);
  shot("scene-change");
  // Prepare takes 1.5 s and 0.5 s have been played, so about one second is left of it and the
  // limit of 3 leaves room for the load itself.
  ok("until-scene Start 3");
  ok("until \"Quill Crest\" 1");
  // The shell's own texts in Vietnamese: the dialog's title, a tip of the
  // loading screen and, below, the Back key's toast.
  engine::Localisation::Game().SetLanguage("Vietnamese");
  // The tour and its buttons went with the scene change, so from here on the test calls the shell
  // directly.
  framework::DialogExViewScript::Instance()->ShowFullPopup("Mua Áo choàng Rừng với 120 hồng ngọc?", {}, {},
                                                           "", "Mua", "Hủy");
  ok("wait 0.4");
  shot("confirm-vi");
  for (const char* line : {"tap \"Hủy\"", "wait 0.2"}) ok(line);
  framework::LoadAssetBundle::instance()->OpenSceneLoader("", "Start", true, {}, {}, Prepare());
  ok("wait 0.5");
  shot("scene-change-vi");
  // Brings the time since the call to 2.5 s, past the 1.5 s of Prepare, so the change is over
  // before the Back key is tried.
  ok("wait 2");
  // The Back key: a press warns, another 1.5 s later warns again, and a
  // second within a second quits.
  engine::Localisation::Game().SetLanguage("English");
  for (const char* line : {"key Escape down", "key Escape up", "wait 0.2"}) ok(line);
  shot("back-press");
  // With the 0.2 s already waited, the next press comes 1.5 s after the first, too late to count
  // as its second.
  ok("wait 1.3");
  // Switched between the presses, so the second warning is the one shown in Vietnamese.
  engine::Localisation::Game().SetLanguage("Vietnamese");
  for (const char* line : {"key Escape down", "key Escape up", "wait 0.2"}) ok(line);
  shot("back-press-vi");
  // Checked before the third press, to show that two presses 1.5 s apart do not quit. The third
  // follows 0.2 s after the second, and that pair does.
  EXPECT_FALSE(runtime.QuitRequested());
  for (const char* line : {"key Escape down", "key Escape up"}) ok(line);
  EXPECT_TRUE(runtime.QuitRequested());
  // The language is global, so it is put back for the tests that run after this one.
  engine::Localisation::Game().SetLanguage("English");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShellJourney,
                         ::testing::Values(Shape{1280, 720}, Shape{1024, 768}, Shape{2340, 1080}),
                         [](const auto& info) {
                           // Names the case by its shape, as in 1280x720. GoogleTest accepts only
                           // letters, digits and underscores here, so the separator has to be a
                           // letter or an underscore.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
