/*
 * Works on a list of handles to the toggles. Toggles() copies the live ones into a new vector and
 * the other methods loop over that copy, so a toggle that joins or leaves during a loop does not
 * upset the iteration.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> live;
  for (auto& toggle : *toggles_)
    if (toggle) live.push_back(toggle.Get());
  return live;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* toggle : Toggles())
    if (toggle->IsOn()) on.push_back(toggle);
  return on;
}

void ToggleGroup::SetAllTogglesOff() {
  // While this is set MayTurnOff answers true, even for the last toggle that is on.
  switching_all_off_ = true;
  for (Toggle* toggle : Toggles()) toggle->SetIsOn(false);
  switching_all_off_ = false;
}

void ToggleGroup::Bind(Binder& binder) { binder.Field("allow-none", allow_switch_off_); }

void ToggleGroup::Start() {
  auto on = ActiveToggles();
  // Starts at 1, so the first one on in joining order stays: with A off and B and C on, only C
  // goes off.
  for (size_t i = 1; i < on.size(); ++i) on[i]->Apply(false, false);
  auto members = Toggles();
  if (on.empty() && !allow_switch_off_ && !members.empty()) members.front()->Apply(true, false);
}

void ToggleGroup::Add(Toggle& toggle) {
  Handle<Toggle> handle(&toggle);
  if (std::find(toggles_->begin(), toggles_->end(), handle) == toggles_->end()) toggles_->push_back(handle);
}

void ToggleGroup::Remove(Toggle& toggle) {
  Handle<Toggle> handle(&toggle);
  // Handles whose toggle is gone are dropped in the same pass.
  std::erase_if(*toggles_, [&](const Handle<Toggle>& t) { return !t || t == handle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle, bool notify) {
  for (Toggle* other : Toggles())
    if (other != &toggle && other->IsOn()) other->Apply(false, notify);
}

bool ToggleGroup::MayTurnOff(const Toggle& toggle) const {
  if (allow_switch_off_ || switching_all_off_) return true;
  for (Toggle* other : Toggles())
    if (other != &toggle && other->IsOn()) return true;
  return false;
}

}  // namespace engine
