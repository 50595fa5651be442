/*
 * Shows one help page at a time, pairing tabs and pages purely by position. Bind collects both
 * lists from the layout, InitGameScriptInStart ties each button to its index, and
 * BtnTabCategoriesClicked applies a choice to every tab and page. The popup can be opened by the
 * screen stack, through OnActivated, or directly through ShowPopup; both end in the same code, and
 * only closing has to tell them apart.
 */
#include "lobby/popups/popup_help_script.h"

#include "engine/anim/tween.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_screen_manager.h"

namespace lobby {
namespace {

constexpr float kFadeSeconds = 0.2f;
// The chosen tab's label on its gold mark; the others' on the dark tab.
constexpr engine::Color kChosenText = engine::Color::White();
constexpr engine::Color kOtherText = engine::Color::Hex(0x1B1638);

}  // namespace

void PopupHelpScript::Bind(engine::Binder& binder) {
  BaseScreen::Bind(binder);
  engine::Handle<engine::Node> tabs, pages;
  binder.Bind("btnClose", btnClose).Bind("tabs", tabs).Bind("pages", pages);
  // Emptied first so that binding again does not add the same tabs and pages twice.
  btnTabCategories.clear();
  containers.clear();
  for (const auto& child : tabs->Children())
    if (auto* button = child->GetComponent<engine::Button>()) {
      // BtnTabCategoriesClicked fades this child without a test of its own, so each tab must have
      // it.
      if (!child->Find("selected") || !child->Find("selected")->GetComponent<engine::CanvasGroup>())
        binder.Fail("help tab '" + child->Name() + "' has no 'selected' with a CanvasGroup");
      // The mark goes under the tab's label.
      child->Find("selected")->SetAsFirstSibling();
      btnTabCategories.emplace_back(button);
    }
  // Every child counts as a page, whereas children of "tabs" without a Button are skipped. An
  // extra decorative node under "pages" would therefore upset the count below.
  for (const auto& child : pages->Children()) containers.emplace_back(child.get());
  if (btnTabCategories.size() != containers.size()) binder.Fail("the help popup has a page for each tab");
}

void PopupHelpScript::InitGameScriptInStart() {
  BaseScreen::InitGameScriptInStart();
  btnClose->AddListener([this] { BtnCloseClicked(); });
  for (size_t i = 0; i < btnTabCategories.size(); ++i)
    btnTabCategories[i]->AddListener([this, i] { BtnTabCategoriesClicked(static_cast<int>(i)); });
}

void PopupHelpScript::ShowPopup(bool isShow) {
  GetNode().SetActive(isShow);
  if (isShow) BtnTabCategoriesClicked(0);
}

// With three tabs and index 1, the middle mark fades in and its page is activated, while tabs 0
// and 2 fade out and their pages are switched off.
void PopupHelpScript::BtnTabCategoriesClicked(int index) {
  selected_ = index;
  for (size_t i = 0; i < btnTabCategories.size(); ++i) {
    const bool chosen = static_cast<int>(i) == index;
    engine::Node& tab = btnTabCategories[i]->GetNode();
    engine::Tween::Fade(*tab.Find("selected")->GetComponent<engine::CanvasGroup>(), chosen ? 1.0f : 0.0f,
                        kFadeSeconds);
    if (engine::Node* text = tab.Find("text"))
      if (auto* label = text->GetComponent<engine::Label>())
        label->SetColor(chosen ? kChosenText : kOtherText);
    if (containers[i]) containers[i]->SetActive(chosen);
  }
}

void PopupHelpScript::BtnCloseClicked() {
  auto* screens = framework::UIScreenManager::Instance();
  if (screens && screens->GetLastScreen() == this) {
    // Nothing is hidden here; OnDeactivated does that when the stack lets the screen go.
    screens->GoBackScreen();
    return;
  }
  // Opened by the popup registry, not on the screen stack: going back would
  // close whatever screen is on top and leave the help open.
  ShowPopup(false);
}

void PopupHelpScript::OnActivated(const framework::ScreenArguments& data) {
  BaseScreen::OnActivated(data);
  ShowPopup(true);
}

void PopupHelpScript::OnDeactivated() {
  BaseScreen::OnDeactivated();
  ShowPopup(false);
}

}  // namespace lobby
