#pragma once
// The lobby's full-screen panels by screen id, and the stack of those shown,
// whose top is the panel on show; going back returns to the one below. One
// manager a lobby scene, reached through `Instance`. While live it is the
// ScreenRegistry that panels register with when they start; when it wakes,
// every panel below it (inactive ones too, in hierarchy order) registers.
//
// Panels are BaseScreen views; the manager holds them by handle, so a
// destroyed panel drops out of the stack and the map.
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "framework/core/base_screen.h"
#include "framework/core/screen_registry.h"

namespace framework {

class UIScreenManager : public engine::Component, public ScreenRegistry {
 public:
  QC_COMPONENT(UIScreenManager)
  using EScreenName = framework::EScreenName;

  // The live manager, or nullptr.
  static UIScreenManager* Instance();

  // The first panel registered under an id keeps it.
  void RegisterScreen(EScreenName screenName, BaseScreen& screen) override;
  // Nothing before any panel registered; afterwards an id without a panel
  // throws std::out_of_range ("UIScreenManager, Not found screen: VIP").
  void ShowScreen(EScreenName screenName, const ScreenArguments& data = std::nullopt);
  // The top again: activated again with `data`. Deeper in the stack:
  // nothing. Otherwise the top is deactivated, this one activated and pushed.
  void ShowScreen(BaseScreen& screen, const ScreenArguments& data = std::nullopt);
  // The top of the stack, or nullptr.
  BaseScreen* GetLastScreen() const;
  // Pops and deactivates the top; the one below is activated with no data.
  void GoBackScreen();
  // Pushes the registered panel and deactivates it; throws like ShowScreen.
  void DisableScreen(EScreenName screenName);
  size_t StackSize() const { return screenStack.size(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  BaseScreen& Registered(EScreenName screenName) const;
  void DropDead();

  std::vector<engine::Handle<BaseScreen>> screenStack;  // top last
  // Absent until the first panel registers.
  std::optional<std::map<EScreenName, engine::Handle<BaseScreen>>> screenMapping;
};

}  // namespace framework
