/*
 * Swaps plain buttons for scaling ones while a layout loads, then answers pointer events with
 * short scale tweens. Each handler calls the engine button's own first, then animates only if the
 * button is interactable.
 */
#include "framework/ui/ui_button.h"

#include "engine/anim/tween.h"
#include "engine/anim/tweens.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"

namespace framework {
namespace {

constexpr float kWide = 800;  // units; wider buttons grow less
constexpr float kGrow = 1.1f, kGrowWide = 1.05f, kPressed = 0.9f, kHoverAway = 0.8f;
constexpr float kStep = 0.1f, kHoverIn = 0.2f, kHoverOut = 0.05f;

}  // namespace

void UIButton::RegisterAttribute(engine::LayoutLoader& loader) {
  loader.AddAttribute("feedback", [](engine::ElementContext& context) {
    if (!context.Flag("feedback", false)) return;
    engine::Node& node = context.GetNode();
    auto* plain = node.GetComponent<engine::Button>();
    if (!plain) context.Fail("feedback=\"true\" belongs on a <button>");
    // A button that is already converted is left alone.
    if (dynamic_cast<UIButton*>(plain)) return;
    // The copy is made before the removal, after which `plain` must not be used.
    auto replacement = std::make_unique<UIButton>(*plain);
    node.RemoveComponent(*plain);
    node.AddComponent(std::move(replacement));
  });
}

void UIButton::Awake() {
  // Taken before any pointer tween, as the scale to settle back to.
  vec3Default = GetNode().Scale();
  hover = GetNode().Find("hover");
}

// Read once, so a later resize does not change how much the button grows.
void UIButton::Start() { buttonSize = GetNode().Size(); }

void UIButton::ScaleTo(engine::Vec2 scale, float seconds) {
  // Stops the previous tween first, or a quick press and release would leave two tweens pulling
  // the scale apart.
  engine::Tweens::Kill(GetNode());
  engine::Tween::Scale(GetNode(), scale, seconds);
}

void UIButton::OnPointerEnter(const engine::PointerEvent& event) {
  engine::Button::OnPointerEnter(event);
  if (!Interactable()) return;
  if (hover) {
    hover->SetActive(true);
    engine::Tweens::Kill(*hover);
    engine::Tween::Scale(*hover, 1.0f, kHoverIn).Ease(engine::Ease::OutBack);
    return;
  }
  // A width of 799 grows to 1.1, one of 800 to 1.05. These are absolute scales, not multiples of
  // vec3Default.
  float grow = buttonSize.x < kWide ? kGrow : kGrowWide;
  ScaleTo({grow, grow}, kStep);
}

void UIButton::OnPointerExit(const engine::PointerEvent& event) {
  engine::Button::OnPointerExit(event);
  if (!Interactable()) return;
  ScaleTo(vec3Default, kStep);
  if (hover) {
    // The callback holds its own handle, so it needs neither this button nor a hover node that
    // still exists.
    engine::Handle<engine::Node> away = hover;
    engine::Tweens::Kill(*hover);
    engine::Tween::Scale(*hover, kHoverAway, kHoverOut).OnComplete([away] {
      if (away) away->SetActive(false);
    });
  }
}

void UIButton::OnPointerDown(const engine::PointerEvent& event) {
  engine::Button::OnPointerDown(event);
  if (Interactable()) ScaleTo({kPressed, kPressed}, kStep);
}

void UIButton::OnPointerUp(const engine::PointerEvent& event) {
  engine::Button::OnPointerUp(event);
  // Returns to the resting scale even if the pointer is still over the button.
  if (Interactable()) ScaleTo(vec3Default, kStep);
}

}  // namespace framework
