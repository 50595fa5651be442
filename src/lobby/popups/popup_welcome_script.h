#pragma once
// The server's welcome text in a small popup that a press anywhere closes.
// With no welcome text from the server the designed text stays.
//
// Parts (ui/popup_welcome.xml): "goBackground", "tranPopup", "txtWelcome",
// "btnCloseThis" (a button over the whole popup).
#include "engine/scene/handle.h"
#include "framework/core/base_view.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace lobby {

class PopupWelcomeScript : public framework::BaseView {
 public:
  QC_COMPONENT(PopupWelcomeScript)

  void ShowPopup(bool isShow);
  void BtnCloseClicked() { ShowPopup(false); }
  void Disable() override { ShowPopup(false); }

  void Bind(engine::Binder& binder) override;

 protected:
  void InitGameScriptInStart() override;

 private:
  engine::Handle<engine::Node> goBackground, tranPopup;
  engine::Handle<engine::Label> txtWelcome;
  engine::Handle<engine::Button> btnCloseThis;
};

}  // namespace lobby
