/*
 * Collects the ButtonTab children at Awake and routes their presses through Select, which updates
 * the tabs before it fires the listeners. The layout's starting tab is chosen silently.
 */
#include "framework/ui/tab_strip.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "framework/ui/button_tab.h"

namespace framework {

void TabStrip::Bind(engine::Binder& binder) {
  binder.Field("selected", initial_).Field("ignore-reselect", ignore_reselect_);
}

void TabStrip::Awake() {
  tabs_.clear();
  for (const auto& child : GetNode().Children())
    if (auto* tab = child->GetComponent<ButtonTab>()) {
      // Counts tabs, not children: among a label and two tabs, the second tab gets index 1.
      size_t index = tabs_.size();
      tabs_.emplace_back(tab);
      if (auto* button = child->GetComponent<engine::Button>()) {
        // The handle lets a press do nothing if the button outlives the strip.
        engine::Handle<TabStrip> self(this);
        button->AddListener([self, index] {
          if (self) self->Select(index);
        });
      }
    }
  // A negative start becomes 0; one past the last tab changes no tab.
  SelectWithoutNotify(initial_ < 0 ? 0 : static_cast<size_t>(initial_));
}

ButtonTab* TabStrip::Tab(size_t index) const { return index < tabs_.size() ? tabs_[index].Get() : nullptr; }

void TabStrip::SelectWithoutNotify(size_t index) {
  if (index >= tabs_.size()) return;
  selected_ = index;
  for (size_t i = 0; i < tabs_.size(); ++i)
    if (tabs_[i]) tabs_[i]->SetActive(i == index);
}

void TabStrip::Select(size_t index) {
  if (index >= tabs_.size()) return;
  if (index == selected_ && ignore_reselect_) return;
  // Runs first, so a listener that asks Selected() gets the new index.
  SelectWithoutNotify(index);
  listeners_.Fire(index);
}

void TabStrip::ShowNotice(size_t index, bool active) {
  if (auto* tab = Tab(index)) tab->ShowNotice(active);
}

}  // namespace framework
