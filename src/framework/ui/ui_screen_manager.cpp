/*
 * Maps screen ids to panels and turns show and back requests into OnActivated and OnDeactivated
 * calls on a stack. Awake claims the live slot first and then has the panels register, which fills
 * the map that the calls by id look up. Map and stack hold handles that can go dead, so ShowScreen
 * and GoBackScreen purge the stack before they touch its top.
 */
#include "framework/ui/ui_screen_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/node.h"

namespace framework {
namespace {

engine::Handle<UIScreenManager>& LiveManager() {
  static engine::Handle<UIScreenManager> live;
  return live;
}

}  // namespace

UIScreenManager* UIScreenManager::Instance() { return LiveManager().Get(); }

void UIScreenManager::Awake() {
  // Also true when the previous manager has been destroyed, so a new scene's manager can take
  // over; a second copy beside a live one leaves both slots alone.
  if (!LiveManager()) {
    LiveManager() = this;
    ScreenRegistry::SetLive(this);
  }
  screenStack.clear();
  std::vector<engine::Node*> nodes = GetNode().Descendants();
  // The manager's own node goes in front, so a panel on it registers before the panels below.
  nodes.insert(nodes.begin(), &GetNode());
  for (engine::Node* node : nodes)
    for (const auto& component : node->Components())
      if (auto* panel = dynamic_cast<BaseScreen*>(component.get())) panel->RegisterScreen();
}

// Only the live manager clears the slots: a second copy going must not
// leave the first unreachable.
void UIScreenManager::OnDestroy() {
  if (Instance() == this) {
    LiveManager().Reset();
    if (ScreenRegistry::Live() == this) ScreenRegistry::SetLive(nullptr);
  }
  screenStack.clear();
  screenMapping.reset();
}

void UIScreenManager::RegisterScreen(EScreenName screenName, BaseScreen& screen) {
  if (!screenMapping) screenMapping.emplace();
  auto found = screenMapping->find(screenName);
  // An entry whose panel was destroyed counts as free, so a replacement can take over the id.
  if (found != screenMapping->end() && found->second) return;
  (*screenMapping)[screenName] = &screen;
}

BaseScreen& UIScreenManager::Registered(EScreenName screenName) const {
  BaseScreen* panel = nullptr;
  if (screenMapping)
    if (auto found = screenMapping->find(screenName); found != screenMapping->end())
      panel = found->second.Get();
  // An id that was never registered and one whose panel has been destroyed both end here, since
  // each leaves panel null.
  if (!panel) throw std::out_of_range("UIScreenManager, Not found screen: " + EnumText(screenName));
  return *panel;
}

void UIScreenManager::DropDead() {
  std::erase_if(screenStack, [](const auto& handle) { return !handle; });
}

void UIScreenManager::ShowScreen(EScreenName screenName, const ScreenArguments& data) {
  if (!screenMapping) return;
  ShowScreen(Registered(screenName), data);
}

void UIScreenManager::ShowScreen(BaseScreen& screen, const ScreenArguments& data) {
  // Purging first makes the top a live panel. With A and B stacked and B destroyed, showing C
  // deactivates A and leaves A, C.
  DropDead();
  engine::Handle<BaseScreen> handle(&screen);
  if (!screenStack.empty() && screenStack.back() == handle) {
    screen.OnActivated(data);
    return;
  }
  if (std::find(screenStack.begin(), screenStack.end(), handle) != screenStack.end()) return;
  if (!screenStack.empty()) screenStack.back()->OnDeactivated();
  // The panel is pushed only after this call, so GetLastScreen still returns the previous top
  // while OnActivated runs.
  screen.OnActivated(data);
  screenStack.push_back(handle);
}

BaseScreen* UIScreenManager::GetLastScreen() const {
  for (auto it = screenStack.rbegin(); it != screenStack.rend(); ++it)
    if (*it) return it->Get();
  return nullptr;
}

void UIScreenManager::GoBackScreen() {
  DropDead();
  if (screenStack.empty()) return;
  engine::Handle<BaseScreen> top = screenStack.back();
  screenStack.pop_back();
  top->OnDeactivated();
  // OnDeactivated may have destroyed other panels, so the new top is checked again before it is
  // dereferenced.
  DropDead();
  if (!screenStack.empty()) screenStack.back()->OnActivated(std::nullopt);
}

void UIScreenManager::DisableScreen(EScreenName screenName) {
  BaseScreen& panel = Registered(screenName);
  screenStack.emplace_back(&panel);
  panel.OnDeactivated();
}

}  // namespace framework
