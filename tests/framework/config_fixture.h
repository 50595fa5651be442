#pragma once
// A player's folder of its own, a localisation table with both languages,
// and recording hooks, for tests of the configuration and the helpers. The
// configuration is closed and the hooks emptied when the test ends.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scratch_folder.h"
#include "engine/services/localisation.h"
#include "framework/config/client_config.h"
#include "framework/config/client_language.h"
#include "framework/core/framework_hooks.h"

namespace testing_support {

class ConfigFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    folder_.Write("lang/English.json",
                  R"({"COMMON_BUTTON_OK": "OK", "COMMON_STATE_COMING_SOON": "Coming soon!"})");
    folder_.Write("lang/Vietnamese.json",
                  R"({"COMMON_BUTTON_OK": "Đồng ý", "COMMON_STATE_COMING_SOON": "Sắp ra mắt!"})");
    texts_.emplace(folder_ / "lang");
    framework::ClientConfig::Language::SetLocalisation(&*texts_);
    auto& hooks = framework::FrameworkHooks::Current();
    hooks.post_ui_event = [this](framework::UiEvent event) { events_.push_back(event); };
  }
  void TearDown() override {
    framework::ClientConfig::Close();
    framework::ClientConfig::Language::SetLocalisation(nullptr);
    framework::FrameworkHooks::Reset();
    PlayerFixture::TearDown();
  }
  // As the end of the process and a new start on the same folder.
  static void Restart() {
    framework::ClientConfig::Close();
    framework::ClientConfig::InitClient();
  }

  std::optional<engine::Localisation> texts_;
  std::vector<framework::UiEvent> events_;
};

}  // namespace testing_support
