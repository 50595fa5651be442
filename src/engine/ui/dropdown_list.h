#pragma once
// The open list of a Dropdown. It lives on a node that covers the whole
// screen (so that a press outside the list reaches it and closes the list),
// with the list panel placed below the dropdown, or above it when there is
// more room there. The panel is a ScrollView of one row an option, at most
// `VisibleRows` in view; a drag or the wheel (a row a step) scrolls it and a
// click on a row chooses it. The dropdown makes it and destroys it.
//
// Parts: "panel" holding "viewport" (which clips) with "content" and its
// rows "row0", "row1", ...; and "scrollbar" when not every row fits.
#include "engine/scene/component.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/uncopied.h"

namespace engine {

class Dropdown;
class ScrollView;

class DropdownList : public Component, public PointerTarget {
 public:
  QC_COMPONENT(DropdownList)

  // Builds the panel and its rows for `owner`, scrolled to show its value.
  void Open(Dropdown& owner);
  // Shows the owner's options again (after they changed while open).
  void Refresh();
  ScrollView* View() const;
  // How many rows fit in view at once.
  int ShownRows() const { return rows_; }

  uint32_t PointerKinds() const override { return kDown; }
  // A press outside the panel closes the list.
  void OnPointerDown(const PointerEvent& event) override;

 private:
  void MakeRows();
  void Choose(int option);

  Uncopied<Handle<Dropdown>> owner_;
  Uncopied<Handle<Node>> panel_;
  float row_height_ = 0;  // local units of the panel
  float row_width_ = 0;
  int rows_ = 0;
};

}  // namespace engine
