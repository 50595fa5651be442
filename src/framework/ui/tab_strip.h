#pragma once
// A row of tabs of which one is chosen. Its tabs are the children of its
// node that carry a ButtonTab, in order; pressing one chooses it, and the
// listeners hear the new index. Choosing the chosen tab again is ignored
// unless `ignore-reselect` is false, when the listeners hear it again.
//
// In a layout: <row name="tabs"> ...tabs... <component type="TabStrip"
// selected="0" ignore-reselect="true"/></row>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/listeners.h"

namespace framework {

class ButtonTab;

class TabStrip : public engine::Component {
 public:
  QC_COMPONENT(TabStrip)

  // Chooses tab `index` (past the last: nothing) and tells the listeners.
  void Select(size_t index);
  void SelectWithoutNotify(size_t index);
  size_t Selected() const { return selected_; }
  size_t Count() const { return tabs_.size(); }
  void ShowNotice(size_t index, bool active);
  ButtonTab* Tab(size_t index) const;
  int AddListener(std::function<void(size_t)> listener) { return listeners_.Add(std::move(listener)); }

  void Bind(engine::Binder& binder) override;

 protected:
  void Awake() override;

 private:
  std::vector<engine::Handle<ButtonTab>> tabs_;
  engine::Listeners<size_t> listeners_;
  int initial_ = 0;
  size_t selected_ = 0;
  bool ignore_reselect_ = true;
};

}  // namespace framework
