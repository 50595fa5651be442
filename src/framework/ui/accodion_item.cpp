#include "framework/ui/accodion_item.h"

#include "engine/anim/tween.h"
#include "engine/anim/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/toggle.h"

namespace framework {
namespace {

constexpr float kSeconds = 0.3f;

}  // namespace

void AccodionItem::Awake() {
  engine::Node& node = GetNode();
  toggle = node.GetComponent<engine::Toggle>();
  parentRectTransform = node.Parent();
  layoutElement = node.GetComponent<engine::LayoutElement>();
  if (!layoutElement) layoutElement = &node.AddComponent<engine::LayoutElement>();
  if (!toggle) return;
  engine::Handle<AccodionItem> self(this);
  toggle->AddListener([self](bool on) {
    if (self) self->OnValueChange(on);
  });
  OnValueChange(toggle->IsOn());
}

void AccodionItem::OnValueChange(bool newValue) {
  int target = newValue && parentRectTransform ? static_cast<int>(parentRectTransform->Size().y)
                                               : static_cast<int>(engine::LayoutElement::kNone);
  TweenSize(target);
}

void AccodionItem::TweenSize(int newHeight) {
  TweenStart();
  engine::Tweens::Kill(*this);
  engine::Handle<engine::LayoutElement> element = layoutElement;
  engine::Handle<AccodionItem> self(this);
  engine::Tween::Float(
      *this, [element] { return element ? element->PreferredHeight() : 0.0f; },
      [element](float height) {
        if (element) element->SetPreferredHeight(height);
      },
      static_cast<float>(newHeight), kSeconds)
      .OnComplete([self] {
        if (self) self->TweenComplete();
      });
}

}  // namespace framework
