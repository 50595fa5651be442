// The settings panels and meters in both languages at a phone's shape and a
// wide one: no text runs out of its box, and each leaves a screenshot in
// build/shots/ to look at.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>

#include "app/game_setup.h"
#include "driver.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/services/localisation.h"
#include "engine/ui/game_host.h"
#include "engine/ui/label.h"
#include "headless_options.h"

namespace {

// Each shape gets a host of its own, and inside it every pair of language and layout is shown in
// turn, which makes eight passes and eight screenshots.
TEST(SettingsInBothLanguages, TextsFitAtEveryShape) {
  struct Shape {
    int width, height;
  };
  for (Shape shape : {Shape{1280, 720}, Shape{2340, 1080}}) {
    engine::HostOptions options = testing_support::HeadlessOptions(shape.width, shape.height);
    engine::GameHost host(options);
    std::string error;
    ASSERT_TRUE(host.Open(&error)) << error;
    // Static, because the loop opens a second host in the same process: the game is set up once,
    // after the first host has opened.
    static bool set_up = false;
    if (!set_up) app::SetUpGame();
    set_up = true;
    for (const char* language : {"English", "Vietnamese"}) {
      // Set before ShowLayout, so that the panel is built with this language already in force.
      ASSERT_TRUE(engine::Localisation::Game().SetLanguage(language));
      for (const char* layout : {"setting_lobby", "setting_ingame"}) {
        SCOPED_TRACE(fmt::format("{} {} {}x{}", layout, language, shape.width, shape.height));
        drive::Driver::ShowLayout(host, fmt::format("{}/layouts/{}.xml", QC_JOURNEYS, layout));
        drive::Driver driver(host);
        // Plays some frames first, so the labels are measured after the panel has run and not as
        // it was just loaded.
        EXPECT_TRUE(driver.Answer("wait 0.35").value("ok", false));
        for (auto* label : host.GetRuntime().FindAll<engine::Label>())
          EXPECT_FALSE(label->Overflowed())
              << label->GetNode().Origin() << ": \"" << label->ShownText() << "\" runs out of its box";
        std::filesystem::create_directories(QC_SHOTS);
        // Shape, layout and language all go into the name, as in
        // setting_lobby-English-1280x720.png, so no shot overwrites another.
        EXPECT_TRUE(driver
                        .Answer(fmt::format("shot {}/{}-{}-{}x{}.png", QC_SHOTS, layout, language,
                                            shape.width, shape.height))
                        .value("ok", false));
      }
    }
  }
  // The language is global and outlives the hosts; the loop ends in Vietnamese, and tests that
  // follow in this process would inherit it.
  engine::Localisation::Game().SetLanguage("English");
}

}  // namespace
