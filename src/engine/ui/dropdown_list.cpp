/*
 * Builds and runs the open list on the popup node that the dropdown makes. Open measures the
 * dropdown in the popup's units, places a panel below or above it, puts a masked viewport with a
 * content node inside and sets up a ScrollView, then MakeRows adds a button for each option.
 * Refresh updates the rows in place, or rebuilds them when their number no longer matches the
 * options. Choose and OnPointerDown both close the list through the owner.
 */
#include "engine/ui/dropdown_list.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget_part.h"

namespace engine {
namespace {

constexpr float kPadding = 8;          // inside the panel, local units
constexpr float kScrollbarWidth = 10;  // the position mark at the right edge
constexpr float kTextInset = 24;
constexpr float kLeastTextSize = 24;                     // a long option shrinks down to this
constexpr Color kScrollbarColor = Color::Hex(0x5145A3);  // the edge colour, on the cream list

}  // namespace

ScrollView* DropdownList::View() const { return *panel_ ? (*panel_)->GetComponent<ScrollView>() : nullptr; }

void DropdownList::Open(Dropdown& owner) {
  *owner_ = Handle<Dropdown>(&owner);
  Node& popup = GetNode();
  const Node& source = owner.GetNode();
  // The dropdown's rectangle in the popup's units.
  Affine to_popup = popup.WorldMatrix().Inverse() * source.WorldMatrix();
  Rect own = source.LocalRect();
  Vec2 low = to_popup.Apply(own.Min()), high = to_popup.Apply(own.Max());
  Rect area = popup.LocalRect();
  float width = high.x - low.x;
  row_height_ = high.y - low.y;
  int count = static_cast<int>(owner.Options().size());
  float room_below = low.y - area.y, room_above = area.y + area.height - high.y;
  // As many rows as fit on the side with more room, when not all do.
  int fitting =
      row_height_ > 0 ? static_cast<int>((std::max(room_below, room_above) - 2 * kPadding) / row_height_) : 1;
  // At least one row, even with no options or no room. With 10 options, 6 visible rows, a row
  // height of 60 and 200 below against 500 above, 484 / 60 fits 8, so 6 rows show in a panel 376
  // high, which opens above.
  rows_ = std::max(1, std::min({count, owner.VisibleRows(), fitting}));
  float height = static_cast<float>(rows_) * row_height_ + 2 * kPadding;
  bool below = room_below >= height || room_below >= room_above;
  Vec2 corner = below ? Vec2{low.x, low.y} : Vec2{low.x, high.y};
  // The pivot is the panel corner pinned to the dropdown: its top left hangs from the lower edge,
  // or its bottom left stands on the upper edge.
  Vec2 pivot = below ? Vec2{0, 1} : Vec2{0, 0};
  Image& panel_image = WidgetPart::AddImage(
      popup, "panel", WidgetPart::Pinned({0.5f, 0.5f}, pivot, {width, height}, corner), owner.ListPicture());
  Node& panel = panel_image.GetNode();
  *panel_ = Handle<Node>(&panel);

  bool scrolls = count > rows_;
  float bar_room = scrolls ? kScrollbarWidth + kPadding : 0;
  // A width of 400 leaves 384 for the rows, or 366 when the scroll bar takes its 10 and a padding
  // of 8.
  row_width_ = width - 2 * kPadding - bar_room;
  Node& viewport = WidgetPart::Add(panel, "viewport",
                                   WidgetPart::Stretch(kPadding, kPadding, kPadding + bar_room, kPadding));
  viewport.AddComponent<RectMask>();
  viewport.AddComponent<Image>().SetColor(Color::Clear());  // drags between rows scroll too
  RectLayout hanging =
      WidgetPart::Pinned({0, 1}, {0, 1}, {row_width_, static_cast<float>(count) * row_height_});
  Node& content = WidgetPart::Add(viewport, "content", hanging);

  ScrollBar* bar = nullptr;
  if (scrolls) {
    Node& track = WidgetPart::Add(
        panel, "scrollbar",
        WidgetPart::Stretch(width - kPadding - kScrollbarWidth, kPadding, kPadding, kPadding));
    bar = &track.AddComponent<ScrollBar>();
    bar->SetVertical(true);
    Image& handle = WidgetPart::AddImage(track, "handle", WidgetPart::Stretch(), "", false);
    handle.SetSolid(true);
    handle.SetColor(kScrollbarColor);
    handle.SetRaycastTarget(false);
  }
  auto& view = panel.AddComponent<ScrollView>();
  view.SetDirections(false, true);
  view.SetMovement(ScrollView::Movement::kClamped);
  view.SetWheelStep(row_height_);
  view.SetParts(viewport, content, bar);
  // Relies on the panel handle, the row sizes and the node names viewport and content set above.
  MakeRows();
  // The chosen option in view, near the middle.
  if (scrolls) {
    // With 20 options, 6 rows and option 10 chosen, first is 7 and the position 1 - 7 / 14 = 0.5,
    // where 1 is the top. Scrolling implies count > rows_, so the divisor is at least 1.
    int first = std::clamp(owner.Value() - rows_ / 2, 0, count - rows_);
    view.SetVerticalPosition(1 - static_cast<float>(first) / static_cast<float>(count - rows_));
  }
}

void DropdownList::MakeRows() {
  if (!*owner_ || !*panel_) return;
  Node* content = (*panel_)->Find("viewport/content");
  if (!content) return;
  content->DestroyChildren();
  const Dropdown& owner = **owner_;
  auto* caption = WidgetPart::Get<Label>(owner.GetNode(), "caption");
  int count = static_cast<int>(owner.Options().size());
  content->SetSize({row_width_, static_cast<float>(count) * row_height_});
  for (int i = 0; i < count; ++i) {
    Vec2 at{0, -static_cast<float>(i) * row_height_};
    Image& row = WidgetPart::AddImage(*content, "row" + std::to_string(i),
                                      WidgetPart::Pinned({0, 1}, {0, 1}, {row_width_, row_height_}, at), "");
    Label& label =
        WidgetPart::AddLabel(row.GetNode(), "label", WidgetPart::Stretch(kTextInset, 0, kTextInset, 0), "");
    label.SetAlign(Label::Align::Left);
    label.SetRaycastTarget(false);
    label.SetAutoSize(kLeastTextSize);
    // Rows read like the closed dropdown.
    if (caption) {
      label.SetColor(caption->GetColor());
      label.SetSize(caption->Size());
    }
    auto& button = row.GetNode().AddComponent<Button>();
    button.SetClickSound(owner.ClickSound());
    // Through the handle, a click that arrives after the list is gone does nothing.
    Handle<DropdownList> self(this);
    button.AddListener([self, i] {
      if (self) self->Choose(i);
    });
  }
  // Fills in texts and pictures. Refresh calls back here when the child count differs from the
  // option count, so the content has to hold exactly one row for each option by now.
  Refresh();
}

void DropdownList::Refresh() {
  if (!*owner_ || !*panel_) return;
  const Dropdown& owner = **owner_;
  const auto& options = owner.Options();
  Node* content = (*panel_)->Find("viewport/content");
  if (!content) return;
  if (content->ChildCount() != options.size()) {
    MakeRows();
    return;
  }
  for (size_t i = 0; i < options.size(); ++i) {
    Node& row = content->Child(i);
    std::string picture = static_cast<int>(i) == owner.Value() ? owner.SelectedRowPicture() : std::string();
    if (auto* button = row.GetComponent<Button>()) button->SetStatePictures(picture, "", "");
    if (auto* image = row.GetComponent<Image>()) image->SetSprite(picture);
    if (auto* label = WidgetPart::Get<Label>(row, "label")) label->SetText(options[i]);
  }
}

void DropdownList::Choose(int option) {
  if (!*owner_) return;
  // Copied to the stack because Hide destroys the node this list sits on. Closing comes first, so
  // the change listeners run with the list already shut.
  Handle<Dropdown> owner = *owner_;
  owner->Hide();
  owner->SetValue(option);
}

void DropdownList::OnPointerDown(const PointerEvent& event) {
  if (!*panel_ || !*owner_) return;
  const Node& panel = **panel_;
  // The press is taken into the panel's own units, so one on its padding or scroll bar counts as
  // inside.
  if (!panel.LocalRect().Contains(panel.WorldMatrix().Inverse().Apply(event.world))) (*owner_)->Hide();
}

}  // namespace engine
