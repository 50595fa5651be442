/*
 * Keeps an on/off state in step with its group, its listeners and its child nodes. Clicks and
 * setters meet in Apply, which asks the group before turning off, stores and shows the state,
 * tells the group when turned on, and last runs the listeners and the layout call. ShowState
 * redraws from the stored fields, so setters of looks just store and call it.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/widget_part.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
  ToggleGroup* group = Group();
  if (on == is_on_) return;
  if (!on && group && !group->MayTurnOff(*this)) return;
  is_on_ = on;
  ShowState();
  // The group's or a listener's code may destroy this toggle, so the handle is tested after each
  // of them.
  Handle<Toggle> self(this);
  if (on && group) group->TurnedOn(*this, notify);
  if (!notify || !self) return;
  listeners_.Fire(on);
  if (self) on_change_.Call(GetNode(), on ? "true" : "false");
}

void Toggle::SetText(std::string text) {
  if (auto* label = WidgetPart::Get<Label>(GetNode(), "label")) label->SetText(std::move(text));
}

std::string Toggle::Text() const {
  auto* label = WidgetPart::Get<Label>(GetNode(), "label");
  return label ? label->Text() : std::string();
}

ToggleGroup* Toggle::Group() const { return group_->Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  *grouped_by_code_ = true;
  // Leaves the old group while group_ still points to it. The flag above is set even for nullptr,
  // so Awake will not join an enclosing group against the caller's choice.
  if (ToggleGroup* old = Group()) old->Remove(*this);
  *group_ = group;
  if (!group) return;
  group->Add(*this);
  if (is_on_) group->TurnedOn(*this, true);
}

void Toggle::SetPictures(std::string off, std::string on, std::string check) {
  off_picture_ = std::move(off);
  on_picture_ = std::move(on);
  check_picture_ = std::move(check);
  ShowState();
}

void Toggle::SetLook(Look look) {
  look_ = look;
  ShowState();
}

void Toggle::SetTextColors(Color off, Color on) {
  text_colors_ = std::pair{off, on};
  ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  // Only clicks are held back here; code can still set a toggle that is not interactable.
  if (interactable_) SetIsOn(!is_on_);
}

void Toggle::Awake() {
  if (!*grouped_by_code_ && !Group())
    if (Node* parent = GetNode().Parent())
      if (auto* group = parent->GetComponentInParent<ToggleGroup>()) {
        *group_ = group;
        group->Add(*this);
      }
  ShowState();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* group = Group()) group->Remove(*this);
}

void Toggle::ShowState() {
  Node& node = GetNode();
  if (auto* box = WidgetPart::Get<Image>(node, "box")) box->SetSprite(is_on_ ? on_picture_ : off_picture_);
  // A switch's knob sits at the end of its state.
  if (Node* knob = node.Find("box/knob")) {
    float side = is_on_ ? 1.0f : 0.0f;
    knob->SetAnchors({side, 0.5f}, {side, 0.5f});
    // The pivot moves with the anchor, so the knob's edge, not its centre, meets the end of the
    // box: when on, right edge to right end.
    knob->SetPivot({side, 0.5f});
  }
  if (text_colors_)
    if (auto* label = WidgetPart::Get<Label>(node, "label"))
      label->SetColor(is_on_ ? text_colors_->second : text_colors_->first);
  if (Node* check = node.Find("box/check")) {
    // A switch or a tab keeps its check mark hidden even when on.
    check->SetActive(is_on_ && look_ == Look::Check);
    if (auto* image = check->GetComponent<Image>()) image->SetSprite(check_picture_);
  }
}

}  // namespace engine
