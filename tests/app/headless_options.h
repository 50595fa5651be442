#pragma once
// The host of the app's tests: no window, the built assets and a profile of
// its own, at the host's default shape or at `width` x `height`.
#include "engine/ui/game_host.h"
#include "support/test_profile.h"

namespace testing_support {

inline engine::HostOptions HeadlessOptions() {
  engine::HostOptions options;
  options.window = false;
  options.asset_root = QC_BUILT_ASSETS;
  options.profile = TestProfile();
  return options;
}

inline engine::HostOptions HeadlessOptions(int width, int height) {
  engine::HostOptions options = HeadlessOptions();
  options.width = width;
  options.height = height;
  return options;
}

}  // namespace testing_support
