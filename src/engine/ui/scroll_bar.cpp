#include "engine/ui/scroll_bar.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"

namespace engine {

namespace {
// Along the bar, from its start (left, or bottom).
float AlongBar(Vec2 v, bool vertical) { return vertical ? v.y : v.x; }
}  // namespace

void ScrollBar::Bind(Binder& binder) { binder.Field("vertical", vertical_); }

void ScrollBar::Show(float value, float size) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  size_ = std::clamp(size, 0.0f, 1.0f);
  Node* handle = GetNode().Find("handle");
  if (!handle) return;
  // The handle spans a share of the track by its anchors, so it follows
  // the track's size without a layout pass.
  float start = (1 - size_) * value_;
  RectLayout& layout = handle->Layout();
  layout.anchor_min = vertical_ ? Vec2{0, start} : Vec2{start, 0};
  layout.anchor_max = vertical_ ? Vec2{1, start + size_} : Vec2{start + size_, 1};
  layout.size_delta = {};
  layout.anchored_position = {};
}

float ScrollBar::ValueAt(Vec2 world) const {
  const Node& track = GetNode();
  Affine matrix = track.WorldMatrix();
  if (matrix.Determinant() == 0) return value_;
  Rect rect = track.LocalRect();
  float length = AlongBar({rect.width, rect.height}, vertical_);
  float free = length * (1 - size_);
  if (free <= 0) return value_;
  float centre = AlongBar(matrix.Inverse().Apply(world) - rect.Min(), vertical_) - grip_;
  return std::clamp((centre - length * size_ / 2) / free, 0.0f, 1.0f);
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
  const Node& track = GetNode();
  Affine matrix = track.WorldMatrix();
  if (matrix.Determinant() == 0) return;
  Rect rect = track.LocalRect();
  float length = AlongBar({rect.width, rect.height}, vertical_);
  float pressed = AlongBar(matrix.Inverse().Apply(event.world) - rect.Min(), vertical_);
  float handle_start = length * (1 - size_) * value_;
  float handle_end = handle_start + length * size_;
  // On the handle: hold it where it was pressed. On the track: jump there.
  grip_ = pressed >= handle_start && pressed <= handle_end ? pressed - (handle_start + handle_end) / 2 : 0;
  ScrollTo(ValueAt(event.world));
}

void ScrollBar::OnDrag(const PointerEvent& event) { ScrollTo(ValueAt(event.world)); }

void ScrollBar::ScrollTo(float value) {
  Node* parent = GetNode().Parent();
  auto* view = parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
  if (!view) return;
  if (vertical_)
    view->SetVerticalPosition(value);
  else
    view->SetHorizontalPosition(value);
  Show(value, size_);
}

}  // namespace engine
