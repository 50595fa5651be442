#pragma once
// A runtime with one scene, a 1000 x 1000 screen node, the widgets
// registered, and the layout pass run from the late hook whenever something
// marked it dirty, as the application does. `Load` builds a layout from XML
// text written to a scratch asset folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/register_layout.h"
#include "engine/ui/widgets.h"

namespace testing_support {

struct LayoutFixture : ::testing::Test {
  LayoutFixture() {
    runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<engine::Scene>(name); });
    scene = &runtime.LoadSceneNow("Test");
    engine::RegisterWidgets(loader, engine::ComponentRegistry::Global());
    engine::RegisterLayoutWidgets(loader, engine::ComponentRegistry::Global());
    root = std::filesystem::path(::testing::TempDir()) /
           ("layout_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(root / "ui");
    // The theme's pictures that the layout widgets name; only their being there counts.
    for (const char* picture : {"scroll_track", "scroll_handle", "dot_on", "dot_off"})
      std::ofstream(root / "ui" / (std::string(picture) + ".png"));
    previous_root = loader.AssetRoot();
    loader.SetAssetRoot(root.string());
    runtime.AddLateHook([this] {
      // Counts the frames in which the pass runs: those that marked it dirty.
      if (runtime.TakeLayoutDirty()) {
        ++passes;
        runtime.MarkLayoutDirty();
      }
      engine::LayoutPass::RunIfDirty(runtime);
    });
    screen = &scene->Root().AddChild("screen");
    screen->SetSize({1000, 1000});
  }
  ~LayoutFixture() override {
    loader.SetAssetRoot(previous_root);
    std::filesystem::remove_all(root);
  }

  engine::Node& Load(const std::string& xml) {
    // Names never repeat: the loader keeps the files it has read.
    static int files = 0;
    std::string file = "ui/layout_" + std::to_string(++files) + ".xml";
    std::ofstream(root / file) << xml;
    return loader.Instantiate(file, *screen);
  }
  // A plain child of a size.
  static engine::Node& Box(engine::Node& parent, engine::Vec2 size, std::string name = "box") {
    engine::Node& box = parent.AddChild(std::move(name));
    box.SetSize(size);
    return box;
  }
  // Where a node sits in its parent: its top left corner from the parent's
  // top left, y measured downwards, and its size.
  static engine::Rect FromTopLeft(const engine::Node& node) {
    engine::Rect own = node.LocalRect(), parent = node.Parent()->LocalRect();
    engine::Vec2 at = node.LocalPosition();
    return {at.x + own.x - parent.x, (parent.y + parent.height) - (at.y + own.y + own.height), own.width,
            own.height};
  }
  void Frames(int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) runtime.Step(seconds);
  }

  engine::Runtime runtime;
  engine::Scene* scene = nullptr;
  engine::LayoutLoader& loader = engine::LayoutLoader::Global();
  engine::Node* screen = nullptr;
  std::filesystem::path root;
  std::string previous_root;
  int passes = 0;
};

}  // namespace testing_support
