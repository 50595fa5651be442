#pragma once
// The help pages under category tabs, one page a tab; opening always starts
// at the first. It is also a lobby screen: shown when the screen stack
// activates it, and its close button goes back one screen.
//
// Parts (ui/popup_help.xml): "btnClose", "tabs" (buttons, each with a child
// "selected" carrying a CanvasGroup, and a "text" label) and "pages" (one
// child a tab, in the same order).
#include <vector>

#include "engine/scene/handle.h"
#include "framework/core/base_screen.h"
#include "lobby/popups/lobby_popups.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace lobby {

class PopupHelpScript : public framework::BaseScreen, public IShowHidePopup {
 public:
  QC_COMPONENT(PopupHelpScript)

  void ShowPopup(bool isShow) override;
  void BtnTabCategoriesClicked(int index);
  void BtnCloseClicked();
  void OnActivated(const framework::ScreenArguments& data) override;
  void OnDeactivated() override;
  void Disable() override { ShowPopup(false); }

  int Selected() const { return selected_; }
  size_t PageCount() const { return containers.size(); }

  void Bind(engine::Binder& binder) override;

 protected:
  void InitGameScriptInStart() override;

 private:
  engine::Handle<engine::Button> btnClose;
  std::vector<engine::Handle<engine::Button>> btnTabCategories;
  std::vector<engine::Handle<engine::Node>> containers;
  int selected_ = -1;
};

}  // namespace lobby
