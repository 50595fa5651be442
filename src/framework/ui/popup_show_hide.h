#pragma once
// How a feature's popup comes and goes, one of four styles: "animator"
// plays the states ShowPopup and HidePopup of its Animator
// (anims/popup.xml); "scale" tweens it in from 0.6 and out to 0; "instant"
// sets its scale to 1 or 0; "active" shows or hides it. Hiding by scale
// keeps the popup alive but out of sight and out of the pointer's way.
//
// In a layout: <component type="PopupShowHide" style="scale"/>.
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace framework {

class PopupShowHide : public engine::Component {
 public:
  QC_COMPONENT(PopupShowHide)
  enum class Style { Animator, Scale, Instant, Active };

  // `done` runs once the popup is in place (at once for the instant styles).
  void Show(std::function<void()> done = {});
  void Hide(std::function<void()> done = {});
  bool Shown() const { return shown_; }
  Style GetStyle() const { return style_; }

  void Bind(engine::Binder& binder) override;

 private:
  engine::Routine AfterAnimation(std::function<void()> done);
  std::string style_name_ = "active";
  Style style_ = Style::Active;
  bool shown_ = false;
};

}  // namespace framework
