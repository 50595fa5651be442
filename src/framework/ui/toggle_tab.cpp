/*
 * Finds the tab's toggle, background, label and content page while binding, and fails the binding
 * when a required piece is missing. After that, each OnToggleChange sets the background, name
 * colour and page from the toggle's state.
 */
#include "framework/ui/toggle_tab.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace framework {
namespace {

constexpr engine::Color kNameOn{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
constexpr engine::Color kNameOff{249 / 255.0f, 226 / 255.0f, 185 / 255.0f, 1};

}  // namespace

void ToggleTab::Bind(engine::Binder& binder) {
  // Read before the lookups below, which use both values as node names.
  binder.Field("background", background_).Field("content", content_);
  if (background_.empty() || content_.empty())
    binder.Fail("ToggleTab needs background=\"...\" and content=\"...\"");
  binder.Bind(background_, imgBackground).Bind("label", txtTabName);
  // The content page may lie anywhere in the screen, not only below the tab.
  myToggle = GetNode().GetComponent<engine::Toggle>();
  if (!myToggle) binder.Fail("ToggleTab belongs on a <toggle>");
  engine::Node* top = &GetNode();
  while (top->Parent()) top = top->Parent();
  myContent = top->FindDescendant(content_);
  if (!myContent) binder.Fail("no content page '" + content_ + "'");
  binder.Method("OnToggleChange", [this](std::string_view value) { OnToggleChange(value == "true"); });
}

// Repeating a call with the toggle unchanged gives the same result. The background is hidden by
// alpha 0, so its node stays active, while the content page is deactivated.
void ToggleTab::OnToggleChange(bool /*toggle*/) {
  bool on = myToggle->IsOn();
  imgBackground->SetAlpha(on ? 1 : 0);
  txtTabName->SetColor(on ? kNameOn : kNameOff);
  myContent->SetActive(on);
}

}  // namespace framework
