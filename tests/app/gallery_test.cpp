// The widget gallery played through the driver, at three window shapes: taps
// reach the right widgets, disabled and covered ones refuse, and each shape
// leaves a screenshot in build/shots/ to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_setup.h"
#include "driver.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/game_host.h"
#include "engine/ui/label.h"

namespace {

// Counts the taps on the gallery's buttons and shows the last one pressed.
struct GalleryView : engine::Component {
  QC_COMPONENT(GalleryView)
  engine::Handle<engine::Label> taps;
  int count = 0;
  void Bind(engine::Binder& binder) override { binder.Bind("taps", taps); }
  void Start() override {
    for (auto* button : GetNode().GetComponentsInChildren<engine::Button>()) {
      std::string name = button->GetNode().Name();
      button->AddListener([this, name] { taps->SetText(fmt::format("Taps: {} ({})", ++count, name)); });
    }
  }
};

struct Shape {
  int width, height;
};

class Gallery : public ::testing::TestWithParam<Shape> {};

TEST_P(Gallery, TapsReachTheirWidgets) {
  Shape shape = GetParam();
  engine::HostOptions options;
  options.window = false;
  options.width = shape.width;
  options.height = shape.height;
  options.asset_root = QC_BUILT_ASSETS;
  options.profile = std::filesystem::temp_directory_path() / "quillcrest-gallery-test";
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
  ok("wait 0.1");
  ok("tap \"PLAY\"");
  ok("tap #blue");
  ok("until \"Taps: 2 (blue)\" 1");
  auto refused = driver.Answer("tap #locked");
  EXPECT_EQ(refused.value("error", ""), "#locked is disabled");
  EXPECT_FALSE(driver.Answer("tap \"No such text\"").value("ok", true));
  auto look = ok("look");
  bool found_vietnamese = false;
  for (auto& widget : look["widgets"])
    if (widget["text"] == "Mất kết nối được tới máy chủ") found_vietnamese = true;
  EXPECT_TRUE(found_vietnamese);
  std::filesystem::create_directories(QC_SHOTS);
  ok(fmt::format("shot {}/gallery-{}x{}.png", QC_SHOTS, shape.width, shape.height));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Gallery,
                         ::testing::Values(Shape{1280, 720}, Shape{1024, 768}, Shape{2340, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
