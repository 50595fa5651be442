#pragma once
// A viewport onto content larger than itself, moved by dragging (with
// inertia, and elastic or clamped ends) and by the mouse wheel. The view
// clips its content (the viewport carries a RectMask) and reports every move
// to its listeners as a normalised position: horizontal 0 shows the left
// end and 1 the right; vertical 1 shows the top and 0 the bottom. Content
// smaller than the viewport rests at the top left.
//
// Parts, found by name below the view's node: "viewport" (else the node
// itself), its child "content", and an optional ScrollBar on "scrollbar".
// Element <scroll>; its child elements go into the content, which a column
// (or row, or grid) lays out and which fits their size along the scrolling
// axes.
#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "engine/ui/layout_axis.h"
#include "engine/ui/listener_list.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/view_parts.h"

namespace engine {

class ScrollBar;

class ScrollView : public Component, public PointerTarget {
 public:
  QC_COMPONENT(ScrollView)
  enum class Movement { kElastic, kClamped };
  using Listener = std::function<void(Vec2 normalized)>;

  bool Horizontal() const { return horizontal_; }
  bool Vertical() const { return vertical_; }
  void SetDirections(bool horizontal, bool vertical);
  Movement GetMovement() const { return movement_; }
  void SetMovement(Movement movement) { movement_ = movement; }
  // Whether content keeps moving after a flick, and the share of its speed
  // left after a second.
  void SetInertia(bool inertia, float deceleration_rate = 0.135f);
  // Seconds an elastic end takes to spring back.
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  // Units moved by one wheel step.
  void SetWheelStep(float units) { wheel_step_ = units; }

  // For views built in code; a loaded or cloned view finds its parts itself.
  void SetParts(Node& viewport, Node& content, ScrollBar* bar = nullptr);
  Node* Viewport() const;
  Node* Content() const;

  Vec2 NormalizedPosition() const;
  // Each axis is clamped to 0-1; an axis whose content fits stays at rest.
  void SetNormalizedPosition(Vec2 position);
  float HorizontalPosition() const { return NormalizedPosition().x; }
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetHorizontalPosition(float position);
  void SetVerticalPosition(float position);
  // Lays the content out now (see LayoutPass::RunNow), so that rows added in
  // this frame count, then shows its top or bottom.
  void ScrollToTop();
  void ScrollToBottom();
  Vec2 Velocity() const { return velocity_; }  // units a second
  void StopMovement() { velocity_ = {}; }

  // Called whenever the normalised position changes. Returns an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);

  uint32_t PointerKinds() const override { return kDown | kBeginDrag | kDrag | kEndDrag | kScroll; }
  void OnPointerDown(const PointerEvent&) override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override;
  void OnScroll(const PointerEvent&) override;

  void Bind(Binder& binder) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Rect view, content;  // in the viewport's units
  };
  bool Resolve() const;
  std::optional<Bounds> Measure() const;
  // How far the content must move to rest inside the bounds, on the axes it scrolls.
  Vec2 Overshoot(const Bounds& bounds) const;
  Vec2 ContentPosition() const;
  void SetContentPosition(Vec2 position);
  void MoveToNormalized(Axis axis, float position);
  void Remember();
  void Notify();
  void ShowBar();

  mutable ViewParts parts_;
  mutable Handle<ScrollBar> bar_;
  ListenerList<Vec2> listeners_;
  std::optional<Vec2> reported_;  // the position listeners last heard of
  bool horizontal_ = false;
  bool vertical_ = true;
  Movement movement_ = Movement::kElastic;
  bool inertia_ = true;
  float deceleration_rate_ = 0.135f;
  float elasticity_ = 0.1f;
  float wheel_step_ = 40;
  bool dragging_ = false;
  int drag_pointer_ = -1;
  Vec2 drag_start_pointer_, drag_start_content_;
  Vec2 velocity_;
  Vec2 last_position_;
};

}  // namespace engine
