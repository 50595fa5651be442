#pragma once
// A message dialog made from the dialog template: a text, and either one OK
// button or OK beside Cancel. Any button closes it after the caller's own
// click listener has run; with a WAIT_TIME above 0 it also closes itself
// after that many seconds, calling CallbackNoAction first. The dialog
// service fills it in and shows it.
//
// Parts of the template (ui/popup_dialog.xml): "ButtonOk", "ButtonCancel",
// "ButtonOkFull" (buttons with a "text" label), "content", "title",
// "scaled" (what scales in) and "backdrop".
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace framework {

class PopupViewScript : public engine::Component {
 public:
  QC_COMPONENT(PopupViewScript)

  // Scales the dialog in and starts its automatic close, if any.
  void OnShow();
  // Stops the automatic close and destroys the dialog.
  void OnClose();
  void InitProperties() {}
  bool isOpen() const { return isOpen_; }

  engine::Handle<engine::Button> ButtonOk, ButtonCancel, ButtonOkFull;
  engine::Handle<engine::Label> txt_Content, txt_Title;
  engine::Handle<engine::Node> objScale, Background;
  float WAIT_TIME = 15;  // seconds; 0 or less: no automatic close
  std::function<void()> CallbackNoAction;

  void Bind(engine::Binder& binder) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine ClosePopup(float seconds);
  engine::RoutineId IEClosePopup;
  bool isOpen_ = false;
};

}  // namespace framework
