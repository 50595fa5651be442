#include "framework/ui/ui_screen_manager.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/scene/node.h"

namespace framework {
namespace {

engine::Handle<UIScreenManager>& Live() {
  static engine::Handle<UIScreenManager> live;
  return live;
}

ScreenPanel* PanelOf(const engine::Handle<engine::Component>& handle) {
  return dynamic_cast<ScreenPanel*>(handle.Get());
}

}  // namespace

std::string_view UIScreenManager::Name(EScreenName screen) {
  static constexpr std::array<std::string_view, 19> kNames = {"MAIN_LOBBY",
                                                              "SHOP_PANEL",
                                                              "EQUIPMENT_PANEL",
                                                              "INVENTORY_PANEL",
                                                              "LEADERBOARD_PANEL",
                                                              "INROOM_WAITING_PANEL",
                                                              "PROFILE",
                                                              "CHALLENGE_LIST_ROOM",
                                                              "HELP_PANEL",
                                                              "FRIEND_PANEL",
                                                              "SEND_GEMS",
                                                              "CHAT",
                                                              "HEROES_PANEL",
                                                              "ARCANA_PANEL",
                                                              "TREASURE_PANEL",
                                                              "PET",
                                                              "GUILD",
                                                              "DUNGEON",
                                                              "VIP"};
  auto index = static_cast<size_t>(screen);
  return index < kNames.size() ? kNames[index] : "unknown";
}

UIScreenManager* UIScreenManager::Instance() { return Live().Get(); }

void UIScreenManager::Awake() {
  if (!Live()) Live() = this;
  screenStack.clear();
  std::vector<engine::Node*> nodes = GetNode().Descendants();
  nodes.insert(nodes.begin(), &GetNode());
  for (engine::Node* node : nodes)
    for (const auto& component : node->Components())
      if (auto* panel = dynamic_cast<ScreenPanel*>(component.get())) panel->RegisterScreen();
}

// Only the live manager clears the slot: a second copy going must not
// leave the first unreachable.
void UIScreenManager::OnDestroy() {
  if (Instance() == this) Live().Reset();
  screenStack.clear();
  screenMapping.clear();
  mapped_ = false;
}

void UIScreenManager::RegisterScreen(EScreenName screenName, ScreenPanel& screen) {
  auto* component = dynamic_cast<engine::Component*>(&screen);
  if (!component) throw std::invalid_argument("UIScreenManager: a screen must be a component");
  mapped_ = true;
  auto found = screenMapping.find(screenName);
  if (found != screenMapping.end() && found->second) return;
  screenMapping[screenName] = component;
}

ScreenPanel& UIScreenManager::Registered(EScreenName screenName) const {
  auto found = screenMapping.find(screenName);
  ScreenPanel* panel = found == screenMapping.end() ? nullptr : PanelOf(found->second);
  if (!panel) throw std::out_of_range("UIScreenManager, Not found screen: " + std::string(Name(screenName)));
  return *panel;
}

void UIScreenManager::DropDead() {
  std::erase_if(screenStack, [](const auto& handle) { return !handle; });
}

void UIScreenManager::ShowScreen(EScreenName screenName, const ScreenData& data) {
  if (!mapped_) return;
  ShowScreen(Registered(screenName), data);
}

void UIScreenManager::ShowScreen(ScreenPanel& screen, const ScreenData& data) {
  DropDead();
  engine::Handle<engine::Component> handle(dynamic_cast<engine::Component*>(&screen));
  if (!handle) throw std::invalid_argument("UIScreenManager: a screen must be a component");
  if (!screenStack.empty() && screenStack.back() == handle) {
    screen.OnActivated(data);
    return;
  }
  if (std::find(screenStack.begin(), screenStack.end(), handle) != screenStack.end()) return;
  if (!screenStack.empty()) PanelOf(screenStack.back())->OnDeactivated();
  screen.OnActivated(data);
  screenStack.push_back(handle);
}

ScreenPanel* UIScreenManager::GetLastScreen() const {
  for (auto it = screenStack.rbegin(); it != screenStack.rend(); ++it)
    if (*it) return PanelOf(*it);
  return nullptr;
}

void UIScreenManager::GoBackScreen() {
  DropDead();
  if (screenStack.empty()) return;
  engine::Handle<engine::Component> top = screenStack.back();
  screenStack.pop_back();
  PanelOf(top)->OnDeactivated();
  DropDead();
  if (!screenStack.empty()) PanelOf(screenStack.back())->OnActivated(std::nullopt);
}

void UIScreenManager::DisableScreen(EScreenName screenName) {
  ScreenPanel& panel = Registered(screenName);
  screenStack.emplace_back(dynamic_cast<engine::Component*>(&panel));
  panel.OnDeactivated();
}

}  // namespace framework
