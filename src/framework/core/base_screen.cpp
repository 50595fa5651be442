/*
 * Reads the panel's key from its layout and, in the start hook, enters the panel under that key in
 * the live registry. Bind therefore has to run before the start hook, or the panel registers as
 * MAIN_LOBBY.
 */
#include "framework/core/base_screen.h"

#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/name_comparison.h"
#include "framework/core/screen_registry.h"

namespace framework {

void BaseScreen::RegisterScreen() {
  if (ScreenRegistry* registry = ScreenRegistry::Live()) registry->RegisterScreen(screenName, *this);
}

int BaseScreen::CompareTo(const BaseScreen& other) const {
  return engine::NameComparison::Compare(GetNode().Name(), other.GetNode().Name());
}

void BaseScreen::Bind(engine::Binder& binder) {
  std::string text;
  binder.Field("screenName", text);
  // An empty name keeps the key the panel already has.
  if (text.empty()) return;
  std::optional<EScreenName> name = ParseScreenName(text);
  if (!name) binder.Fail("unknown screenName '" + text + "'");
  screenName = *name;
}

void BaseScreen::InitGameScriptInStart() {
  BaseView::InitGameScriptInStart();
  RegisterScreen();
}

}  // namespace framework
