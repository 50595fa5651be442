#pragma once
// A running game for one test: a runtime with an empty scene, and a scratch
// folder that is both the assets folder (data files, pictures, layouts) and,
// below "player", the player's folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scratch_folder.h"
#include "engine/services/main_thread_queue.h"
#include "engine/services/paths.h"
#include "engine/services/preferences.h"
#include "framework/data/register_data_components.h"
#include "framework/platform/register_platform_components.h"
#include "framework/sound/register_sound_components.h"

namespace testing_support {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() {
    engine::Paths::SetAssetsFolder(folder_.Path());
    engine::LayoutLoader::Global().SetAssetRoot(folder_.Path().string());
    engine::Paths::SetPlayerFolder(folder_.Path() / "player");
    Ravok::Controller::RegisterDataComponents(engine::ComponentRegistry::Global());
    Ravok::Controller::RegisterSoundComponents(engine::ComponentRegistry::Global());
    framework::RegisterPlatformComponents(engine::ComponentRegistry::Global());
    runtime_.SetSceneFactory([](const std::string& name) { return std::make_unique<engine::Scene>(name); });
    scene_ = &runtime_.LoadSceneNow("Test");
  }
  ~GameFixture() override {
    // Answers still on their way belong to this test, not to the next.
    engine::MainThreadQueue::Drain();
    engine::Preferences::ClosePlayer();
    engine::Paths::SetPlayerFolder({});
    engine::Paths::SetAssetsFolder({});
    engine::LayoutLoader::Global().SetAssetRoot(engine::Paths::AssetsFolder().string());
  }

  // One frame: what other threads and answers posted, then the runtime.
  void Step(double seconds = 1.0 / 60) {
    engine::MainThreadQueue::Drain();
    runtime_.Step(seconds);
  }
  engine::Node& AddNode(const std::string& name = "Node") { return scene_->Root().AddChild(name); }

  ScratchFolder folder_;
  engine::Runtime runtime_;
  engine::Scene* scene_ = nullptr;
};

}  // namespace testing_support
