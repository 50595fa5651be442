#pragma once
// The lobby's full-screen panels by screen id, and the stack of those shown,
// whose top is the panel on show; going back returns to the one below. One
// manager a lobby scene, reached through `Instance`. When it wakes, every
// panel below it (inactive ones too, in hierarchy order) registers itself.
//
// Panels are components that implement ScreenPanel; the manager holds them
// by handle, so a destroyed panel drops out of the stack and the map.
#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "framework/ui/screen_panel.h"

namespace framework {

class UIScreenManager : public engine::Component {
 public:
  QC_COMPONENT(UIScreenManager)
  enum class EScreenName : int32_t {
    MAIN_LOBBY = 0,
    SHOP_PANEL = 1,
    EQUIPMENT_PANEL = 2,
    INVENTORY_PANEL = 3,
    LEADERBOARD_PANEL = 4,
    INROOM_WAITING_PANEL = 5,
    PROFILE = 6,
    CHALLENGE_LIST_ROOM = 7,
    HELP_PANEL = 8,
    FRIEND_PANEL = 9,
    SEND_GEMS = 10,
    CHAT = 11,
    HEROES_PANEL = 12,
    ARCANA_PANEL = 13,
    TREASURE_PANEL = 14,
    PET = 15,
    GUILD = 16,
    DUNGEON = 17,
    VIP = 18,
  };
  static std::string_view Name(EScreenName screen);

  // The live manager, or nullptr.
  static UIScreenManager* Instance();

  // The first panel registered under an id keeps it; `screen` must be a component.
  void RegisterScreen(EScreenName screenName, ScreenPanel& screen);
  // Nothing before any panel registered; afterwards an id without a panel
  // throws std::out_of_range ("UIScreenManager, Not found screen: VIP").
  void ShowScreen(EScreenName screenName, const ScreenData& data = std::nullopt);
  // The top again: activated again with `data`. Deeper in the stack:
  // nothing. Otherwise the top is deactivated, this one activated and pushed.
  void ShowScreen(ScreenPanel& screen, const ScreenData& data = std::nullopt);
  // The top of the stack, or nullptr.
  ScreenPanel* GetLastScreen() const;
  // Pops and deactivates the top; the one below is activated with no data.
  void GoBackScreen();
  // Pushes the registered panel and deactivates it; throws like ShowScreen.
  void DisableScreen(EScreenName screenName);
  size_t StackSize() const { return screenStack.size(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ScreenPanel& Registered(EScreenName screenName) const;
  void DropDead();

  std::vector<engine::Handle<engine::Component>> screenStack;  // top last
  bool mapped_ = false;                                        // a panel has registered
  std::map<EScreenName, engine::Handle<engine::Component>> screenMapping;
};

}  // namespace framework
