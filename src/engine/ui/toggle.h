#pragma once
// An on/off control: a check box (a box with a check mark), a switch (a
// wide box with a knob at its left or right end), each with a label beside
// it, or a tab (the box is the whole control, the label on it). A click flips it. Setting
// the state, from code or by a click, runs the change listeners inside the
// call, and only when the state changes.
//
// Parts (children made by the <toggle> element): "box" holding "check" (or
// for a switch "knob"), and "label".
// A toggle inside a ToggleGroup joins it when it wakes.
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/ui/layout_call.h"
#include "engine/ui/listeners.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/uncopied.h"

namespace engine {

class ToggleGroup;

class Toggle : public Component, public PointerTarget {
 public:
  QC_COMPONENT(Toggle)
  enum class Look { Check, Switch, Tab };

  bool IsOn() const { return is_on_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  // Returns an id for RemoveListener.
  int AddListener(std::function<void(bool)> listener) { return listeners_.Add(std::move(listener)); }
  void RemoveListener(int id) { listeners_.Remove(id); }
  void RemoveAllListeners() { listeners_.Clear(); }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // The label's text; "@KEY" for a term.
  void SetText(std::string text);
  std::string Text() const;

  // Joins a group (nullptr: none); a toggle in a group is kept to one on.
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const;

  Look GetLook() const { return look_; }
  // Pictures by asset path: the box when off and when on, and the check mark.
  void SetPictures(std::string off, std::string on, std::string check);
  // A method called with "true" or "false" on every change.
  void SetOnChange(LayoutCall call) { on_change_ = std::move(call); }
  void SetLook(Look look);
  // The label's colour in each state; by default the label keeps its own.
  void SetTextColors(Color off, Color on);

  uint32_t PointerKinds() const override { return kClick; }
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  // Sets the state; with `notify` the listeners hear of a change.
  void Apply(bool on, bool notify);
  void ShowState();

  bool is_on_ = false;
  bool interactable_ = true;
  Uncopied<bool> grouped_by_code_;  // SetGroup was called: do not look for an enclosing group
  Look look_ = Look::Check;
  std::optional<std::pair<Color, Color>> text_colors_;  // off, on
  std::string off_picture_ = "ui/toggle_off", on_picture_ = "ui/toggle_on", check_picture_ = "ui/check";
  LayoutCall on_change_;
  Listeners<bool> listeners_;
  Uncopied<Handle<ToggleGroup>> group_;
};

}  // namespace engine
