// The widget gallery played through the driver as a player would, at three
// window shapes: taps reach the right widgets and disabled ones refuse; the
// controls answer taps, a drag, typing with Backspace, Tab and Enter, and a
// long dropdown list under the wheel; tabs and swipes turn the pages; a
// clipped list scrolls and its rows take taps. Each page of each shape leaves
// a screenshot in build/shots/ to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_setup.h"
#include "driver.h"
#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/game_host.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/page_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tooltip.h"
#include "headless_options.h"

namespace {

using engine::Handle;

// Reports what each widget of the gallery did in a line of text, and joins
// the tabs to the pages.
struct GalleryView : engine::Component {
  QC_COMPONENT(GalleryView)
  static constexpr int kFriends = 30;
  static constexpr float kTickerSpeed = 100;  // design pixels a second

  Handle<engine::Label> taps, status, news;
  Handle<engine::Toggle> tab_buttons, tab_controls, tab_lists, sound, music;
  Handle<engine::PageView> pages;
  Handle<engine::Slider> volume;
  Handle<engine::InputField> user, password;
  Handle<engine::Dropdown> country;
  Handle<engine::Button> help;
  Handle<engine::Tooltip> hint;
  Handle<engine::Node> row_template, page_buttons;
  int count = 0;

  void Bind(engine::Binder& binder) override {
    binder.Bind("taps", taps).Bind("status", status).Bind("news", news).Bind("pages", pages);
    binder.Bind("tab_buttons", tab_buttons).Bind("tab_controls", tab_controls).Bind("tab_lists", tab_lists);
    binder.Bind("sound", sound).Bind("music", music).Bind("volume", volume);
    binder.Bind("user", user).Bind("password", password).Bind("country", country);
    binder.Bind("help", help).Bind("hint", hint).Bind("row_template", row_template);
    binder.Bind("page_buttons", page_buttons);
  }
  void Show(const std::string& text) { status->SetText(text); }

  void Start() override {
    for (auto* button : page_buttons->GetComponentsInChildren<engine::Button>()) {
      std::string name = button->GetNode().Name();
      button->AddListener([this, name] { taps->SetText(fmt::format("Taps: {} ({})", ++count, name)); });
    }
    Handle<engine::Toggle> tabs[] = {tab_buttons, tab_controls, tab_lists};
    for (int page = 0; page < 3; ++page)
      tabs[page]->AddListener([this, page](bool on) {
        if (on) pages->GoToPage(page);
      });
    pages->AddListener([this, tabs](int page) {
      tabs[page]->SetIsOn(true);
      hint->Hide();
    });

    sound->AddListener([this](bool on) { Show(on ? "Sound on" : "Sound off"); });
    music->AddListener([this](bool on) { Show(on ? "Music on" : "Music off"); });
    volume->AddListener([this](float value) { Show(fmt::format("Volume {:.1f}", value)); });
    user->EditEnded().Add([this](const std::string& text) { Show("Name " + text); });
    password->Submitted().Add(
        [this](const std::string& text) { Show(fmt::format("Signed in with {} letters", text.size())); });
    for (int i = 0; i < 46; ++i) country->AddOption(fmt::format("Country {}", i));
    country->AddListener([this](int index) { Show(fmt::format("Chose {}", country->Options()[index])); });
    help->AddListener([this] {
      engine::Node& button = help->GetNode();
      hint->Show(button.WorldMatrix().Apply({0, button.LocalRect().Max().y}));
    });

    engine::Node& list = *row_template->Parent();
    for (int i = 1; i <= kFriends; ++i) {
      engine::Node& row = engine::LayoutLoader::Clone(*row_template, list);
      row.SetName(fmt::format("friend_{}", i));
      row.SetActive(true);
      auto* name = row.Find("name")->GetComponent<engine::Label>();
      name->SetText(fmt::format("Friend {}", i));
      Handle<engine::Label> label(name);
      row.Find("join")->GetComponent<engine::Button>()->AddListener([label, i] {
        if (label) label->SetText(fmt::format("Joined Friend {}", i));
      });
    }
  }

  // The news runs from right to left through its clipped strip, and comes round again.
  void Update() override {
    engine::Node& line = news->GetNode();
    float width = line.Parent()->Size().x;
    engine::Vec2 at = line.AnchoredPosition();
    at.x -= kTickerSpeed * engine::Clock::Current().DeltaTime();
    if (at.x < -line.Size().x) at.x = width;
    line.SetAnchoredPosition(at);
  }
};

struct Shape {
  int width, height;
};

class Gallery : public ::testing::TestWithParam<Shape> {};

TEST_P(Gallery, EveryWidgetAnswersTheDriver) {
  Shape shape = GetParam();
  engine::HostOptions options = testing_support::HeadlessOptions(shape.width, shape.height);
  engine::GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Open(&error)) << error;
  static bool set_up = false;
  if (!set_up) {
    app::SetUpGame();
    engine::ComponentRegistry::Global().Add<GalleryView>();
    set_up = true;
  }
  drive::Driver::ShowLayout(host, QC_JOURNEYS "/layouts/widgets.xml");
  drive::Driver driver(host);
  auto ok = [&](const std::string& line) {
    auto answer = driver.Answer(line);
    EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
    return answer;
  };
  auto fails = [&](const std::string& line) {
    return driver.Answer(line).value("error", std::string("(passed)"));
  };
  // Whether a widget with the text is on screen and can be pressed.
  auto shows = [&](const std::string& text, bool pressable = false) {
    auto look = ok("look");
    for (auto& widget : look["widgets"])
      if (widget.value("text", "") == text && (!pressable || widget.value("pressable", false))) return true;
    return false;
  };
  std::filesystem::create_directories(QC_SHOTS);
  std::string suffix = fmt::format("{}x{}.png", shape.width, shape.height);

  // Buttons and texts.
  ok("wait 0.1");
  ok("tap \"PLAY\"");
  ok("tap #blue");
  ok("until \"Taps: 2 (blue)\" 1");
  EXPECT_EQ(fails("tap #locked"), "#locked is disabled");
  EXPECT_EQ(fails("tap \"No such text\""), "no visible \"No such text\"");
  EXPECT_TRUE(shows("Mất kết nối được tới máy chủ"));
  ok("shot " QC_SHOTS "/gallery-buttons-" + suffix);

  // Controls: the tab turns the page; what lies off the page cannot be tapped.
  ok("tap \"Controls\"");
  ok("wait 0.5");
  EXPECT_NE(fails("tap #play"), "(passed)");
  const char* controls[] = {
      "tap \"Sound\"",
      "until \"Sound off\" 1",
      "tap \"Music\"",
      "until \"Music on\" 1",
      "drag #volume 300 0",
      "until \"Volume 1.0\" 1",
      "type #user Mất",
      "key Backspace down",
      "key Backspace up",
      "key Tab down",
      "key Tab up",
      "until \"Name Mấ\" 1",
      "type #password secret",
      "key Return down",
      "key Return up",
      "until \"Signed in with 6 letters\" 1",
      "tap #country",
      "wheel \"Country 0\" -6",
  };
  for (const char* line : controls) ok(line);
  ok("shot " QC_SHOTS "/gallery-dropdown-" + suffix);
  ok("tap \"Country 9\"");
  ok("until \"Chose Country 9\" 1");
  ok("tap #help");
  ok("until \"Taps, drags, typing and the wheel all reach these widgets.\" 1");
  ok("shot " QC_SHOTS "/gallery-controls-" + suffix);

  // Lists: a swipe turns to the last page and its tab follows; the wheel
  // scrolls a clipped list, and a row that has come into view takes a tap.
  ok("drag #page_controls -900 0");
  ok("wait 0.6");
  EXPECT_TRUE(shows("Join", true));
  EXPECT_NE(fails("tap #friend_20/join"), "(passed)");
  ok("wheel \"Friend 1\" -55");
  ok("wait 0.5");
  ok("tap #friend_20/join");
  ok("until \"Joined Friend 20\" 1");
  ok("shot " QC_SHOTS "/gallery-lists-" + suffix);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Gallery,
                         ::testing::Values(Shape{1280, 720}, Shape{1024, 768}, Shape{2340, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
