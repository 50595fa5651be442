#pragma once
// The button of every panel: an engine button that also answers the finger
// with its size. It grows while the pointer is over it (1.1, or 1.05 when
// 800 units wide or more; or it shows its "hover" child instead), shrinks
// to 0.9 while pressed and settles back on release, while interactable.
//
// In a layout: <button ... feedback="true"/>.
#include "engine/scene/math.h"
#include "engine/ui/button.h"

namespace engine {
class LayoutLoader;
}

namespace framework {

class UIButton : public engine::Button {
 public:
  QC_COMPONENT(UIButton)
  UIButton() = default;
  // Takes over a plain button's looks, listeners and layout binding.
  explicit UIButton(const engine::Button& button) : engine::Button(button) {}

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerEnter(const engine::PointerEvent& event) override;

  // The layout attribute feedback="true", which makes a <button> one of these.
  static void RegisterAttribute(engine::LayoutLoader& loader);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ScaleTo(engine::Vec2 scale, float seconds);
  engine::Handle<engine::Node> hover;
  engine::Vec2 vec3Default{1, 1};
  engine::Vec2 buttonSize;
};

}  // namespace framework
