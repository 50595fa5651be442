#pragma once
// A small alert or confirmation that pops in (1, 1.2, 1; 0.1 s a step) and
// out. Each Show brings its own text, caption and action: OK runs the
// action and pops the alert out; Cancel, when there is one, only pops it.
//
// Parts (ui/pop_in_alert.xml): "text", "caption", "ok" and optionally
// "cancel" (buttons).
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace framework {

class PopInAlert : public engine::Component {
 public:
  QC_COMPONENT(PopInAlert)

  void Show(const std::string& text, const std::string& caption, std::function<void()> action = {});
  void Hide();

  void Bind(engine::Binder& binder) override;

 private:
  engine::Handle<engine::Label> text_, caption_;
  engine::Handle<engine::Button> ok_, cancel_;
};

}  // namespace framework
