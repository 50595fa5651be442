#pragma once
// The bar beside a scroll view: a track (this node) with a child "handle"
// whose length shows how much of the content is in view and whose place
// shows the scroll position. Where the track catches the pointer (a bar
// built wide enough to press), pressing or dragging along it scrolls the
// enclosing ScrollView; the <scroll> element's bar only shows.
#include "engine/scene/component.h"
#include "engine/ui/pointer_target.h"

namespace engine {

class ScrollBar : public Component, public PointerTarget {
 public:
  QC_COMPONENT(ScrollBar)

  bool Vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  // The scroll position (0-1, as the view's on this axis) and the share of
  // the track that the handle covers (0-1).
  float Value() const { return value_; }
  float HandleSize() const { return size_; }
  void Show(float value, float size);

  uint32_t PointerKinds() const override { return kDown | kBeginDrag | kDrag | kEndDrag; }
  void OnPointerDown(const PointerEvent&) override;
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent&) override;

  // Field "vertical".
  void Bind(Binder& binder) override;

 private:
  // The value that puts the handle's centre at `world`, less the grip offset.
  float ValueAt(Vec2 world) const;
  void ScrollTo(float value);

  bool vertical_ = true;
  float value_ = 1;
  float size_ = 1;
  float grip_ = 0;  // where on the handle it was pressed, in track units from its centre
};

}  // namespace engine
