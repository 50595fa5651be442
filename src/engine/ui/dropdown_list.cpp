#include "engine/ui/dropdown_list.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_part.h"

namespace engine {
namespace {

constexpr float kPadding = 8;          // inside the panel, local units
constexpr float kScrollbarWidth = 10;  // the position mark at the right edge
constexpr float kScrollbarMinLength = 40;
constexpr float kTextInset = 24;
constexpr float kLeastTextSize = 24;                     // a long option shrinks down to this
constexpr Color kScrollbarColor = Color::Hex(0x5145A3);  // the edge colour, on the cream list

}  // namespace

int DropdownList::RowCount() const {
  if (!*owner_) return 0;
  int rows = std::min(static_cast<int>((*owner_)->Options().size()), (*owner_)->VisibleRows());
  return rows_ > 0 ? std::min(rows, rows_) : rows;
}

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
  float room_below = low.y - area.y, room_above = area.y + area.height - high.y;
  // As many rows as fit on the side with more room, when not all do.
  int fitting =
      row_height_ > 0 ? static_cast<int>((std::max(room_below, room_above) - 2 * kPadding) / row_height_) : 1;
  rows_ = std::max(1, std::min(RowCount(), fitting));
  int rows = rows_;
  float height = static_cast<float>(rows) * row_height_ + 2 * kPadding;
  bool below = room_below >= height || room_below >= room_above;
  Vec2 corner = below ? Vec2{low.x, low.y} : Vec2{low.x, high.y};
  Vec2 pivot = below ? Vec2{0, 1} : Vec2{0, 0};
  Image& panel = WidgetPart::AddImage(
      popup, "panel", WidgetPart::Pinned({0.5f, 0.5f}, pivot, {width, height}, corner), owner.ListPicture());
  *panel_ = panel.NodeHandle();

  bool scrolls = static_cast<int>(owner.Options().size()) > rows;
  float row_width = width - 2 * kPadding - (scrolls ? kScrollbarWidth + kPadding : 0);
  for (int i = 0; i < rows; ++i) {
    Vec2 at{kPadding, -kPadding - static_cast<float>(i) * row_height_};
    Image& row = WidgetPart::AddImage(panel.GetNode(), "row" + std::to_string(i),
                                      WidgetPart::Pinned({0, 1}, {0, 1}, {row_width, row_height_}, at), "");
    Label& label =
        WidgetPart::AddLabel(row.GetNode(), "label", WidgetPart::Stretch(kTextInset, 0, kTextInset, 0), "");
    label.SetAlign(Label::Align::Left);
    label.SetRaycastTarget(false);
    // Rows read like the closed dropdown.
    if (auto* caption = WidgetPart::Get<Label>(source, "caption")) {
      label.SetColor(caption->GetColor());
      label.SetSize(caption->Size());
      label.SetAutoSize(kLeastTextSize);
    }
  }
  if (scrolls) {
    Image& bar = WidgetPart::AddImage(
        panel.GetNode(), "scrollbar",
        WidgetPart::Pinned({1, 1}, {1, 1}, {kScrollbarWidth, 0}, {-kPadding, -kPadding}), "", false);
    bar.SetSolid(true);
    bar.SetColor(kScrollbarColor);
  }
  first_ =
      std::clamp(owner.Value() - rows / 2, 0, std::max(0, static_cast<int>(owner.Options().size()) - rows));
  Refresh();
}

void DropdownList::ScrollTo(int first) {
  int count = *owner_ ? static_cast<int>((*owner_)->Options().size()) : 0;
  first_ = std::clamp(first, 0, std::max(0, count - RowCount()));
  Refresh();
}

void DropdownList::Refresh() {
  if (!*owner_ || !*panel_) return;
  const Dropdown& owner = **owner_;
  const auto& options = owner.Options();
  Node& panel = **panel_;
  int rows = RowCount();
  if (first_ > static_cast<int>(options.size()) - rows)
    first_ = std::max(0, static_cast<int>(options.size()) - rows);
  for (size_t i = 0; i < panel.ChildCount(); ++i) {
    Node& row = panel.Child(i);
    if (row.Name().rfind("row", 0) != 0) continue;
    int option = first_ + std::stoi(row.Name().substr(3));
    bool shown = option < static_cast<int>(options.size()) && static_cast<int>(i) < rows;
    row.SetActive(shown);
    if (!shown) continue;
    if (auto* image = row.GetComponent<Image>())
      image->SetSprite(option == owner.Value() ? owner.SelectedRowPicture() : std::string());
    if (auto* label = WidgetPart::Get<Label>(row, "label"))
      label->SetText(options[static_cast<size_t>(option)]);
  }
  if (Node* bar = panel.Find("scrollbar")) {
    // Its length is the shown share of the list, its place how far down it is.
    float track = static_cast<float>(rows) * row_height_;
    int count = static_cast<int>(options.size());
    float length = std::max(kScrollbarMinLength,
                            track * static_cast<float>(rows) / static_cast<float>(std::max(count, 1)));
    float travel = count > rows ? static_cast<float>(first_) / static_cast<float>(count - rows) : 0;
    bar->SetSize({kScrollbarWidth, std::min(length, track)});
    bar->SetAnchoredPosition({-kPadding, -kPadding - (track - length) * travel});
  }
}

int DropdownList::OptionAt(Vec2 world) const {
  if (!*panel_ || !*owner_ || row_height_ <= 0) return -1;
  const Node& panel = **panel_;
  Vec2 local = panel.WorldMatrix().Inverse().Apply(world);
  Rect rect = panel.LocalRect();
  if (!rect.Contains(local)) return -1;
  float from_top = rect.y + rect.height - kPadding - local.y;
  if (from_top < 0) return -1;
  int row = static_cast<int>(from_top / row_height_);
  if (row >= RowCount()) return -1;
  return first_ + row;
}

void DropdownList::OnPointerDown(const PointerEvent& event) {
  if (!*panel_) return;
  const Node& panel = **panel_;
  if (!panel.LocalRect().Contains(panel.WorldMatrix().Inverse().Apply(event.world)) && *owner_)
    (*owner_)->Hide();
}

void DropdownList::OnPointerClick(const PointerEvent& event) {
  int option = OptionAt(event.world);
  if (option < 0 || !*owner_) return;
  Handle<Dropdown> owner = *owner_;
  owner->Hide();
  owner->SetValue(option);
}

void DropdownList::OnDrag(const PointerEvent& event) {
  if (!*panel_ || row_height_ <= 0) return;
  // Content follows the finger: dragging up shows later options.
  drag_ += (*panel_)->WorldMatrix().Inverse().ApplyVector(event.delta).y;
  int rows = static_cast<int>(drag_ / row_height_);
  if (rows == 0) return;
  drag_ -= static_cast<float>(rows) * row_height_;
  ScrollTo(first_ + rows);
}

void DropdownList::OnScroll(const PointerEvent& event) {
  ScrollTo(first_ - static_cast<int>(std::lround(event.scroll)));
}

}  // namespace engine
