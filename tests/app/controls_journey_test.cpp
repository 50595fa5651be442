// The controls played through the driver as a player would: taps, a drag,
// typing with Backspace and Tab, Enter, and a long dropdown list scrolled by
// the wheel. What each control reports shows in one status line.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_setup.h"
#include "driver.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/game_host.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace {

// Every listener writes to the one status label, and each report replaces the one before. The
// script can therefore wait on a single text after each action, and that text tells which control
// answered and with what value.
struct ControlsView : engine::Component {
  QC_COMPONENT(ControlsView)
  engine::Handle<engine::Toggle> sound, music;
  engine::Handle<engine::Slider> volume;
  engine::Handle<engine::InputField> user, password;
  engine::Handle<engine::Dropdown> country;
  engine::Handle<engine::Label> status;
  void Bind(engine::Binder& binder) override {
    binder.Bind("sound", sound).Bind("music", music).Bind("volume", volume);
    binder.Bind("user", user).Bind("password", password).Bind("country", country).Bind("status", status);
  }
  void Show(const std::string& text) { status->SetText(text); }
  void Start() override {
    sound->AddListener([this](bool on) { Show(on ? "Sound on" : "Sound off"); });
    music->AddListener([this](bool on) { Show(on ? "Music on" : "Music off"); });
    volume->AddListener([this](float value) { Show(fmt::format("Volume {:.1f}", value)); });
    user->EditEnded().Add([this](const std::string& text) { Show("Name " + text); });
    // The count is of bytes, since size() is taken from a std::string. "secret" gives 6, but a
    // precomposed "ấ" alone would add 3 in UTF-8, so a password with accents would report more
    // letters than were typed.
    password->Submitted().Add(
        [this](const std::string& text) { Show(fmt::format("Signed in with {} letters", text.size())); });
    // The options go in by rising number from 0, so an option's index equals the number in its
    // name: index 9 reads back as "Country 9".
    for (int i = 0; i < 46; ++i) country->AddOption(fmt::format("Country {}", i));
    country->AddListener([this](int index) { Show(fmt::format("Chose {}", country->Options()[index])); });
  }
};

TEST(ControlsJourney, EveryControlAnswersTheDriver) {
  engine::HostOptions options;
  options.window = false;
  options.asset_root = QC_BUILT_ASSETS;
  options.profile = std::filesystem::temp_directory_path() / "quillcrest-controls-test";
  engine::GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Open(&error)) << error;
  app::SetUpGame();
  // The type must be in the registry before ShowLayout, because nothing else here creates the
  // view; the layout has to make it by name.
  engine::ComponentRegistry::Global().Add<ControlsView>();
  drive::Driver::ShowLayout(host, QC_JOURNEYS "/layouts/controls.xml");
  drive::Driver driver(host);
  // An answer without an "ok" field counts as a failure. EXPECT lets the remaining lines run, so
  // one broken control may bring further failures after it; the first one reported is the one to
  // read.
  auto ok = [&](const std::string& line) {
    auto answer = driver.Answer(line);
    EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
    return answer;
  };
  // Order matters, as each line acts on what the former left. Backspace takes the last letter of
  // "Mất" and leaves "Mấ", and Tab then ends the edit, which is what reports the name. The
  // password reports on Return instead. The wheel turns over "Country 0" while the list is open,
  // to bring "Country 9" within reach of the tap.
  const char* script[] = {
      "wait 0.1",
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
      "shot " QC_SHOTS "/controls-list.png",
      "tap \"Country 9\"",
      "until \"Chose Country 9\" 1",
  };
  for (const char* line : script) ok(line);
  std::filesystem::create_directories(QC_SHOTS);
  ok(fmt::format("shot {}/controls.png", QC_SHOTS));
}

}  // namespace
