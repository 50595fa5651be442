#pragma once
// An older panel base that animates a panel in and out by the named states
// "DialogShow" and "DialogDismiss" of its Animator (anims/dialog.xml), whose
// end events "_OnShowed" and "_OnDismissed" call OnShowed and OnDismissed;
// dismissing ends with the panel hidden. Popups derive from it.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
}

namespace framework {

class UIDialog : public engine::Component {
 public:
  QC_COMPONENT(UIDialog)

  virtual void Show(bool isShow);
  // False while an animation runs.
  bool isAnimated() const { return isAnimated_; }

  void Bind(engine::Binder& binder) override;

 protected:
  virtual void OnShowed();
  virtual void OnDismissed();

 private:
  engine::Handle<engine::Animator> animator;
  bool isAnimated_ = true;
};

}  // namespace framework
