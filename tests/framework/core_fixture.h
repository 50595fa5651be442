#pragma once
// A runtime with one empty scene "Test" and a player's folder of its own, for
// tests of the framework's core; the process-wide buses, store, links, hooks
// and configuration are emptied when the test ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scratch_folder.h"
#include "framework/config/client_config.h"
#include "framework/core/broadcast_receiver.h"
#include "framework/core/data_dispatcher.h"
#include "framework/core/framework_hooks.h"
#include "framework/core/network_link.h"
#include "framework/core/screen_registry.h"

namespace testing_support {

class CoreFixture : public PlayerFixture {
 protected:
  CoreFixture() {
    runtime_.SetSceneFactory([](const std::string& name) { return std::make_unique<engine::Scene>(name); });
    scene_ = &runtime_.LoadSceneNow("Test");
  }
  void TearDown() override {
    framework::BroadcastReceiver::Instance().ClearMessengers();
    framework::DataDispatcher::Instance().Clear();
    framework::NetworkLink::SetCurrent(nullptr);
    framework::ScreenRegistry::SetLive(nullptr);
    framework::FrameworkHooks::Reset();
    framework::ClientConfig::Close();
    PlayerFixture::TearDown();
  }

  // A node of the test scene with one component.
  template <typename T, typename... Args>
  T& Make(const std::string& name, Args&&... args) {
    return scene_->Root().AddChild(name).AddComponent<T>(std::forward<Args>(args)...);
  }
  void Frame(double seconds = 0.02) { runtime_.Step(seconds); }
  void Frames(int count, double seconds = 0.02) {
    for (int i = 0; i < count; ++i) runtime_.Step(seconds);
  }

  engine::Runtime runtime_;
  engine::Scene* scene_ = nullptr;
};

}  // namespace testing_support
