#pragma once
// A choice of one option from a list. The closed control shows the chosen
// option; a click opens the list above everything else on the screen, where
// a click on an entry chooses it and a press outside closes it. A long list
// scrolls by dragging or the wheel, a row at a time.
//
// Setting the value (an index into the options), from code or by a choice,
// runs the change listeners inside the call and only when it changes. Option
// texts may be terms ("@KEY").
//
// Parts (children made by the <dropdown> element): "caption". The open list
// is a DropdownList on a node of its own, under the screen's top node.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout_call.h"
#include "engine/ui/listeners.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/uncopied.h"

namespace engine {

class Dropdown : public Component, public PointerTarget {
 public:
  QC_COMPONENT(Dropdown)

  const std::vector<std::string>& Options() const { return options_; }
  // Clearing sets the value to 0 without notifying.
  void ClearOptions();
  void AddOption(std::string text);
  void AddOptions(const std::vector<std::string>& texts);
  // Changes the text of one option; an index outside the list is ignored.
  void SetOptionText(int index, std::string text);

  // 0 with no options. A value outside the options is clamped into them.
  int Value() const { return value_; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // Shows the current option's text again (after editing options by hand).
  void RefreshShownValue();

  // Returns an id for RemoveListener.
  int AddListener(std::function<void(int)> listener) { return listeners_.Add(std::move(listener)); }
  void RemoveListener(int id) { listeners_.Remove(id); }
  void RemoveAllListeners() { listeners_.Clear(); }

  void Show();
  void Hide();
  bool IsExpanded() const;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // How many rows the open list shows before it scrolls.
  int VisibleRows() const { return visible_rows_; }
  void SetVisibleRows(int rows) { visible_rows_ = rows < 1 ? 1 : rows; }
  // Pictures of the open list and of its chosen row, by asset path.
  void SetListPictures(std::string list, std::string selected_row);
  const std::string& ListPicture() const { return list_picture_; }
  const std::string& SelectedRowPicture() const { return selected_picture_; }
  // What a row plays when chosen, by asset path; empty for silence.
  void SetClickSound(std::string sound) { click_sound_ = std::move(sound); }
  const std::string& ClickSound() const { return click_sound_; }
  // A method called with the new index as text on every change.
  void SetOnChange(LayoutCall call) { on_change_ = std::move(call); }

  uint32_t PointerKinds() const override { return kClick; }
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void Awake() override { RefreshShownValue(); }
  void OnDisable() override { Hide(); }
  void OnDestroy() override { Hide(); }

 private:
  void Apply(int index, bool notify);
  int Clamped(int index) const;

  std::vector<std::string> options_;
  int value_ = 0;
  int visible_rows_ = 6;
  bool interactable_ = true;
  std::string list_picture_ = "ui/dropdown_list", selected_picture_ = "ui/dropdown_item_selected";
  std::string click_sound_ = "sounds/ui/click";
  LayoutCall on_change_;
  Listeners<int> listeners_;
  Uncopied<Handle<Node>> popup_;  // the open list's node
};

}  // namespace engine
