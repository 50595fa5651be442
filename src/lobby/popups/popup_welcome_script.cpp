/*
 * Shows the cached welcome text in a popup and hides it again through the shared popup motions.
 * Bind has to fill the handles first, as the start hook and ShowPopup dereference them.
 */
#include "lobby/popups/popup_welcome_script.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/config/runtime_cached_data.h"
#include "lobby/popups/popup_motion.h"

namespace lobby {

void PopupWelcomeScript::Bind(engine::Binder& binder) {
  binder.Bind("goBackground", goBackground).Bind("tranPopup", tranPopup);
  binder.Bind("txtWelcome", txtWelcome).Bind("btnCloseThis", btnCloseThis);
}

void PopupWelcomeScript::InitGameScriptInStart() {
  btnCloseThis->AddListener([this] { BtnCloseClicked(); });
}

void PopupWelcomeScript::ShowPopup(bool isShow) {
  if (!isShow) {
    ShrinkPopupOut(goBackground.Get(), *tranPopup);
    return;
  }
  const std::string& message = framework::RuntimeCachedData::WelcomeMessage;
  // An empty message skips both calls, so the label keeps what it last showed.
  if (!message.empty()) {
    // The server's words, shown as sent.
    txtWelcome->SetLiteral(true);
    txtWelcome->SetText(message);
  }
  GrowPopupIn(goBackground.Get(), *tranPopup);
}

}  // namespace lobby
