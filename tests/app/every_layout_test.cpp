// Opens every scene and layout of the game's assets at several window shapes,
// in every language, and draws it: a missing picture, sound, term or bound
// name fails the load, and text that runs out of its box fails the test. New
// files are picked up by themselves. Every language has every term.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/game_setup.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/localisation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/game_host.h"
#include "engine/ui/label.h"

namespace {

struct Shape {
  int width, height;
};
constexpr Shape kShapes[] = {{1280, 720}, {1024, 768}, {2340, 1080}};
const char* const kLanguages[] = {"English", "Vietnamese"};

std::set<std::string> TermKeys(const std::string& language) {
  std::ifstream in(std::filesystem::path(QC_BUILT_ASSETS) / "lang" / (language + ".json"));
  std::set<std::string> keys;
  nlohmann::json terms = nlohmann::json::parse(in);
  for (const auto& [key, text] : terms.items()) keys.insert(key);
  return keys;
}

TEST(EveryLanguage, HasEveryTerm) {
  std::set<std::string> english = TermKeys("English");
  ASSERT_FALSE(english.empty());
  for (const char* language : kLanguages) {
    std::set<std::string> keys = TermKeys(language);
    for (const std::string& key : english) EXPECT_TRUE(keys.count(key)) << language << " lacks " << key;
    for (const std::string& key : keys) EXPECT_TRUE(english.count(key)) << language << " alone has " << key;
  }
}

TEST(EveryLayout, LoadsAndDrawsAtEveryShapeInEveryLanguage) {
  for (int pass = 0; pass < static_cast<int>(std::size(kShapes) * std::size(kLanguages)); ++pass) {
    Shape shape = kShapes[pass % std::size(kShapes)];
    const char* language = kLanguages[pass / std::size(kShapes)];
    SCOPED_TRACE(fmt::format("{}x{} in {}", shape.width, shape.height, language));
    engine::HostOptions options;
    options.window = false;
    options.width = shape.width;
    options.height = shape.height;
    options.asset_root = QC_BUILT_ASSETS;
    engine::GameHost host(options);
    std::string error;
    ASSERT_TRUE(host.Open(&error)) << error;
    static bool set_up = false;
    if (!set_up) app::SetUpGame();
    set_up = true;
    ASSERT_TRUE(engine::Localisation::Game().SetLanguage(language));
    auto& loader = engine::LayoutLoader::Global();
    auto files = loader.LayoutFiles();
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
      SCOPED_TRACE(file);
      if (file.rfind("scenes/", 0) == 0) {
        std::string name = file.substr(7, file.size() - 11);
        ASSERT_NO_THROW(host.GetRuntime().LoadSceneNow(name));
      } else {
        host.GetRuntime().LoadSceneNow("Start");
        // A part on its own canvas, as a popup would stand.
        engine::Node& canvas = host.GetRuntime().ActiveScene()->Root().AddChild("canvas");
        canvas.AddComponent<engine::Canvas>();
        ASSERT_NO_THROW(loader.Instantiate(file, canvas));
      }
      host.Frame(1.0 / 60);
      host.Frame(1.0 / 60);
      for (auto* label : host.GetRuntime().FindAll<engine::Label>())
        EXPECT_FALSE(label->Overflowed())
            << label->GetNode().Origin() << ": \"" << label->ShownText() << "\" runs out of its box";
    }
  }
}

}  // namespace
