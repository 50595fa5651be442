#pragma once
// The open list of a Dropdown. It lives on a node that covers the whole
// screen (so that a press outside the list reaches it and closes the list),
// with the list panel placed below the dropdown, or above it when there is
// more room there. It shows a window of `VisibleRows` options and scrolls by
// whole rows; the dropdown makes it and destroys it.
#include "engine/scene/component.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/uncopied.h"

namespace engine {

class Dropdown;

class DropdownList : public Component, public PointerTarget {
 public:
  QC_COMPONENT(DropdownList)

  // Builds the panel and its rows for `owner`, scrolled to show its value.
  void Open(Dropdown& owner);
  // Shows the owner's options again (after they changed while open).
  void Refresh();
  // The option index at a world point, or -1 when it is on no row.
  int OptionAt(Vec2 world) const;
  // The first option shown; scrolling moves it.
  int FirstShown() const { return first_; }
  // How many rows show at once.
  int ShownRows() const { return RowCount(); }
  void ScrollTo(int first);

  uint32_t PointerKinds() const override { return kDown | kClick | kBeginDrag | kDrag | kScroll; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent&) override { drag_ = 0; }
  void OnDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 private:
  int RowCount() const;

  Uncopied<Handle<Dropdown>> owner_;
  Uncopied<Handle<Node>> panel_;
  int first_ = 0;
  int rows_ = 0;          // rows made, fewer than asked when the screen has no room
  float row_height_ = 0;  // local units of the panel
  float drag_ = 0;        // drag not yet turned into whole rows, local units
};

}  // namespace engine
