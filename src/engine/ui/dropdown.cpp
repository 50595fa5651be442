/*
 * Keeps the options, the chosen index and a handle to the open list's node. Changes to options or
 * value end in RefreshShownValue, which updates the caption and, while open, the list. Show makes
 * the popup and lets a DropdownList fill it, and Hide takes it down; the handle alone decides
 * whether the dropdown counts as open.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/dropdown_list.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_part.h"

namespace engine {

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOption(std::string text) {
  options_.push_back(std::move(text));
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  options_.insert(options_.end(), texts.begin(), texts.end());
  RefreshShownValue();
}

void Dropdown::SetOptionText(int index, std::string text) {
  if (index < 0 || index >= static_cast<int>(options_.size())) return;
  options_[static_cast<size_t>(index)] = std::move(text);
  RefreshShownValue();
}

int Dropdown::Clamped(int index) const {
  // With no options the upper bound would be -1, so it is raised to 0 and the result is 0; with 3
  // options an index of 7 becomes 2.
  return std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
}

void Dropdown::SetValue(int index) { Apply(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Apply(index, false); }

void Dropdown::Apply(int index, bool notify) {
  index = Clamped(index);
  if (index == value_) return;
  value_ = index;
  // Comes before the listeners, so they find the caption already showing the new option.
  RefreshShownValue();
  if (!notify) return;
  // A listener may destroy this dropdown, so the handle is checked before its members are touched
  // again.
  Handle<Dropdown> self(this);
  listeners_.Fire(index);
  if (self) on_change_.Call(GetNode(), std::to_string(index));
}

void Dropdown::RefreshShownValue() {
  if (auto* caption = WidgetPart::Get<Label>(GetNode(), "caption"))
    caption->SetText(options_.empty() ? std::string() : options_[static_cast<size_t>(Clamped(value_))]);
  if (IsExpanded())
    if (auto* list = (*popup_)->GetComponent<DropdownList>()) list->Refresh();
}

void Dropdown::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) Hide();
}

void Dropdown::SetListPictures(std::string list, std::string selected_row) {
  list_picture_ = std::move(list);
  selected_picture_ = std::move(selected_row);
}

bool Dropdown::IsExpanded() const { return static_cast<bool>(*popup_); }

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsExpanded())
    Hide();
  else
    Show();
}

void Dropdown::Show() {
  if (IsExpanded() || !interactable_ || !IsActiveAndEnabled()) return;
  // Under the screen's top node, as its last child: drawn above the rest of it.
  Node* host = &GetNode();
  while (host->Parent() && host->Parent()->Parent()) host = host->Parent();
  // The climb stops just below the root; a dropdown already there would host its own list, so its
  // parent takes it instead.
  if (host == &GetNode()) host = host->Parent();
  if (!host) return;
  Node& popup = WidgetPart::Add(*host, GetNode().Name() + "_list", WidgetPart::Stretch());
  popup.SetOrigin(GetNode().Origin());
  popup.AddComponent<Image>().SetColor(Color::Clear());  // catches presses outside the list
  *popup_ = Handle<Node>(&popup);
  popup.AddComponent<DropdownList>().Open(*this);
}

void Dropdown::Hide() {
  if (!IsExpanded()) return;
  Node& popup = **popup_;
  // Cleared first, so that a Hide reached again while the popup goes down returns at the check
  // above.
  popup_->Reset();
  popup.SetActive(false);
  popup.Destroy();
}

}  // namespace engine
