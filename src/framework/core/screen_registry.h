#pragma once
// Where a lobby panel registers itself when it starts: the live screen
// manager, which fills this in when it wakes. Empty outside the lobby, and
// empty again once the manager is destroyed.
#include "framework/core/e_screen_name.h"

namespace framework {

class BaseScreen;

class ScreenRegistry {
 public:
  virtual ~ScreenRegistry() = default;
  virtual void RegisterScreen(EScreenName screen_name, BaseScreen& screen) = 0;

  // The live registry, or nullptr.
  static ScreenRegistry* Live();
  // A registry that is a scene object leaves by being destroyed; another
  // leaves with SetLive(nullptr).
  static void SetLive(ScreenRegistry* registry);
};

}  // namespace framework
