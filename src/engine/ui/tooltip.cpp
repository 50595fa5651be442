#include "engine/ui/tooltip.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_part.h"

namespace engine {
namespace {

constexpr float kGap = 12;  // between the spot and the panel, local units

}  // namespace

void Tooltip::SetText(std::string text) {
  if (auto* label = WidgetPart::Get<Label>(GetNode(), "text")) label->SetText(std::move(text));
}

std::string Tooltip::Text() const {
  auto* label = WidgetPart::Get<Label>(GetNode(), "text");
  return label ? label->Text() : std::string();
}

void Tooltip::Show(std::string text, Vec2 world_point) {
  SetText(std::move(text));
  Show(world_point);
}

void Tooltip::Show(Vec2 world_point) {
  GetNode().SetActive(true);
  PlaceAt(world_point);
}

void Tooltip::Hide() { GetNode().SetActive(false); }

void Tooltip::FitToText() {
  Node& node = GetNode();
  Node* text = node.Find("text");
  auto* label = text ? text->GetComponent<Label>() : nullptr;
  if (!label) return;
  // The text's insets inside the panel stay as the layout made them.
  Vec2 padding = node.Size() - text->Size();
  Vec2 needed = label->PreferredSize();
  // Whether it wraps follows from the unwrapped width: once wrapped the text
  // is narrower than the limit, yet must still wrap.
  bool wrap = needed.x + padding.x > max_width_;
  if (wrap) needed = label->PreferredSize(max_width_ - padding.x);
  label->SetWrap(wrap);
  node.SetSize(needed + padding);
}

void Tooltip::PlaceAt(Vec2 world_point) {
  Node& node = GetNode();
  FitToText();
  Node* parent = node.Parent();
  if (!parent) return;
  // The screen is the top node of the tooltip's tree (its canvas).
  Node* screen = &node;
  while (screen->Parent() && screen->Parent()->Parent()) screen = screen->Parent();
  if (screen == &node) screen = parent;
  Rect bounds = screen->LocalRect();
  auto extent = [&] {
    Affine to_screen = screen->WorldMatrix().Inverse() * node.WorldMatrix();
    Rect rect = node.LocalRect();
    return std::pair{to_screen.Apply(rect.Min()), to_screen.Apply(rect.Max())};
  };
  auto place = [&](bool above) {
    node.SetPivot({0.5f, above ? 0.0f : 1.0f});
    node.SetWorldPosition(world_point);
    node.SetAnchoredPosition(node.AnchoredPosition() + Vec2{0, above ? kGap : -kGap});
  };
  place(true);
  if (extent().second.y > bounds.y + bounds.height) place(false);
  // Shift back inside, in the screen's units, then in the parent's.
  auto [low, high] = extent();
  auto inside = [](float low_edge, float high_edge, float min, float max) {
    if (low_edge < min) return min - low_edge;
    if (high_edge > max) return std::max(max - high_edge, min - low_edge);
    return 0.0f;
  };
  Vec2 shift{inside(low.x, high.x, bounds.x, bounds.x + bounds.width),
             inside(low.y, high.y, bounds.y, bounds.y + bounds.height)};
  Affine screen_to_parent = parent->WorldMatrix().Inverse() * screen->WorldMatrix();
  node.SetAnchoredPosition(node.AnchoredPosition() + screen_to_parent.ApplyVector(shift));
}

}  // namespace engine
