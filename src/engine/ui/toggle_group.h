#pragma once
// Keeps at most one of its toggles on: turning one on turns the others off,
// each with its own change event. Unless `AllowSwitchOff`, the one that is
// on cannot be turned off by itself, so exactly one stays on. At start it
// quietly mends a layout that has several toggles on, or (when none may be
// off) none.
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/uncopied.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  QC_COMPONENT(ToggleGroup)

  bool AllowSwitchOff() const { return allow_switch_off_; }
  void SetAllowSwitchOff(bool allow) { allow_switch_off_ = allow; }
  bool AnyTogglesOn() const;
  // The toggles that are on (at most one, once started).
  std::vector<Toggle*> ActiveToggles() const;
  // Turns every toggle off, also when switching off is not allowed.
  void SetAllTogglesOff();
  // The member toggles in the order they joined.
  std::vector<Toggle*> Toggles() const;

  void Bind(Binder& binder) override;

 protected:
  void Start() override;

 private:
  friend class Toggle;
  void Add(Toggle& toggle);
  void Remove(Toggle& toggle);
  // `toggle` was turned on: the others go off.
  void TurnedOn(Toggle& toggle, bool notify);
  // Whether `toggle` may go off now.
  bool MayTurnOff(const Toggle& toggle) const;

  bool allow_switch_off_ = false;
  bool switching_all_off_ = false;
  Uncopied<std::vector<Handle<Toggle>>> toggles_;
};

}  // namespace engine
