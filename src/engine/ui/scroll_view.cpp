/*
 * Scrolls by writing the content's anchored position. Measure gives the viewport and the content
 * in the viewport's units, and Overshoot turns that into the shift that brings the content back in
 * range. The pointer handlers move the content directly, while LateUpdate tracks the drag speed,
 * spends it as inertia after the release, springs back and refreshes the bar. Remember runs before
 * a first move and Notify after it, so listeners are called only when the normalized position
 * changed.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_motion.h"

namespace engine {

namespace {

constexpr float kStopSpeed = 1;       // units a second below which inertia stops
constexpr float kSettled = 0.01f;     // units from rest at which a spring stops
constexpr float kVelocityBlend = 10;  // how quickly the drag speed follows the finger, per second

Vec2 Extent(const Rect& rect) { return {rect.width, rect.height}; }

// The pointer in `node`'s own units, or nothing when the node is collapsed.
std::optional<Vec2> ToLocal(const Node& node, Vec2 world) {
  Affine matrix = node.WorldMatrix();
  if (matrix.Determinant() == 0) return std::nullopt;
  return matrix.Inverse().Apply(world);
}

}  // namespace

void ScrollView::SetDirections(bool horizontal, bool vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

void ScrollView::SetInertia(bool inertia, float deceleration_rate) {
  inertia_ = inertia;
  deceleration_rate_ = std::clamp(deceleration_rate, 0.0f, 1.0f);
  if (!inertia_) velocity_ = {};
}

void ScrollView::SetParts(Node& viewport, Node& content, ScrollBar* bar) {
  parts_.viewport = &viewport;
  parts_.content = &content;
  bar_ = bar;
}

// Searches the node only while a part is not set, and looks for the bar on that path alone. The
// bar is optional and does not affect the result.
bool ScrollView::Resolve() const {
  if (parts_.viewport && parts_.content) return true;
  if (!HasNode() || !parts_.Find(GetNode())) return false;
  if (Node* bar = GetNode().Find("scrollbar")) bar_ = bar->GetComponent<ScrollBar>();
  return true;
}

Node* ScrollView::Viewport() const { return Resolve() ? parts_.viewport.Get() : nullptr; }
Node* ScrollView::Content() const { return Resolve() ? parts_.content.Get() : nullptr; }

void ScrollView::Bind(Binder&) {
  // A clone: find the parts of this copy.
  parts_ = {};
  bar_ = nullptr;
  reported_.reset();
  Resolve();
}

std::optional<ScrollView::Bounds> ScrollView::Measure() const {
  if (!Resolve()) return std::nullopt;
  const Node& content = *parts_.content;
  Rect local = content.LocalRect();
  Vec2 scale = content.Scale(), at = content.LocalPosition();
  Rect placed{at.x + local.x * scale.x, at.y + local.y * scale.y, local.width * std::fabs(scale.x),
              local.height * std::fabs(scale.y)};
  // A negative scale flips the rectangle over its origin: local 0 to 100 at scale -1 covers -100
  // to 0, so the minimum moves back by the width.
  if (scale.x < 0) placed.x -= placed.width;
  if (scale.y < 0) placed.y -= placed.height;
  return Bounds{parts_.viewport->LocalRect(), placed};
}

// Returns the shift to add to the content, not the excess itself, and leaves out axes that do not
// scroll. With a view from 0 to 100 and content 250 wide, the content's minimum may lie between
// -150 and 0; at 20 the result is -20.
Vec2 ScrollView::Overshoot(const Bounds& bounds) const {
  Vec2 offset;
  Vec2 view_min = bounds.view.Min(), view_max = bounds.view.Max(), content_min = bounds.content.Min();
  Vec2 content_size = Extent(bounds.content), view_size = Extent(bounds.view);
  for (Axis axis : kAxes) {
    if (!(axis == Axis::kHorizontal ? horizontal_ : vertical_)) continue;
    float low, high;
    if (Along(content_size, axis) > Along(view_size, axis)) {
      low = Along(view_max, axis) - Along(content_size, axis);
      high = Along(view_min, axis);
    } else {
      // Content that fits rests against the left or the top.
      low = high = axis == Axis::kHorizontal ? Along(view_min, axis)
                                             : Along(view_max, axis) - Along(content_size, axis);
    }
    float current = Along(content_min, axis);
    Along(offset, axis) = std::clamp(current, low, high) - current;
  }
  return offset;
}

Vec2 ScrollView::ContentPosition() const { return parts_.content->AnchoredPosition(); }

void ScrollView::SetContentPosition(Vec2 position) {
  // Written straight to the rectangle: moving the content changes no sizes,
  // so it needs no layout pass.
  parts_.content->Layout().anchored_position = position;
}

// Horizontal 0 is the left end and vertical 1 the top. The result is not clamped: during elastic
// overshoot it leaves the range 0 to 1.
Vec2 ScrollView::NormalizedPosition() const {
  auto bounds = Measure();
  if (!bounds) return {0, 1};
  Vec2 result;
  for (Axis axis : kAxes) {
    float range = Along(Extent(bounds->content), axis) - Along(Extent(bounds->view), axis);
    if (range <= 0) {
      Along(result, axis) = axis == Axis::kHorizontal ? 0 : 1;  // resting at the top left
      continue;
    }
    Along(result, axis) = (Along(bounds->view.Min(), axis) - Along(bounds->content.Min(), axis)) / range;
  }
  return result;
}

void ScrollView::MoveToNormalized(Axis axis, float position) {
  auto bounds = Measure();
  if (!bounds) return;
  float range = Along(Extent(bounds->content), axis) - Along(Extent(bounds->view), axis);
  if (range <= 0) return;
  // The reverse of NormalizedPosition: with a range of 200, position 0.25 puts the content's
  // minimum 50 below the view's. The content then moves by the difference, because its anchored
  // position need not equal its minimum.
  float wanted_min = Along(bounds->view.Min(), axis) - std::clamp(position, 0.0f, 1.0f) * range;
  Vec2 content = ContentPosition();
  Along(content, axis) += wanted_min - Along(bounds->content.Min(), axis);
  SetContentPosition(content);
  Along(velocity_, axis) = 0;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  Remember();
  MoveToNormalized(Axis::kHorizontal, position.x);
  MoveToNormalized(Axis::kVertical, position.y);
  Notify();
}

void ScrollView::SetHorizontalPosition(float position) {
  Remember();
  MoveToNormalized(Axis::kHorizontal, position);
  Notify();
}

void ScrollView::SetVerticalPosition(float position) {
  Remember();
  MoveToNormalized(Axis::kVertical, position);
  Notify();
}

void ScrollView::ScrollToTop() {
  // The range depends on the content's size, so layout runs first; otherwise rows just added might
  // not count yet.
  if (Resolve()) LayoutPass::RunNow(*parts_.content);
  SetVerticalPosition(1);
}

void ScrollView::ScrollToBottom() {
  if (Resolve()) LayoutPass::RunNow(*parts_.content);
  SetVerticalPosition(0);
}

int ScrollView::AddListener(Listener listener) { return listeners_.Add(std::move(listener)); }
void ScrollView::RemoveListener(int id) { listeners_.Remove(id); }

// Takes a baseline before the first move. Without it Notify would adopt the moved position, and
// that first change would go unreported.
void ScrollView::Remember() {
  if (!reported_ && Resolve()) reported_ = NormalizedPosition();
}

void ScrollView::Notify() {
  if (!Resolve()) return;
  Vec2 now = NormalizedPosition();
  bool changed = reported_ && *reported_ != now;
  // Stored before the call, so a listener that moves the view is compared with the position it was
  // just given.
  reported_ = now;
  if (changed) listeners_.Call(now);
}

void ScrollView::ShowBar() {
  if (!bar_) return;
  auto bounds = Measure();
  if (!bounds) return;
  Axis axis = bar_->Vertical() ? Axis::kVertical : Axis::kHorizontal;
  float content = Along(Extent(bounds->content), axis);
  float view = Along(Extent(bounds->view), axis);
  // A view of 100 over content of 400 gives a handle of 0.25; content that fits or is empty fills
  // the track.
  float size = content > 0 ? std::clamp(view / content, 0.0f, 1.0f) : 1;
  bar_->Show(std::clamp(Along(NormalizedPosition(), axis), 0.0f, 1.0f), size);
}

void ScrollView::OnPointerDown(const PointerEvent&) { velocity_ = {}; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!Resolve()) return;
  // From where the finger went down, so that the content stays under it.
  auto pointer = ToLocal(*parts_.viewport, event.press_world);
  if (!pointer) return;
  Remember();
  dragging_ = true;
  drag_pointer_ = event.pointer;
  drag_start_pointer_ = *pointer;
  drag_start_content_ = ContentPosition();
  last_position_ = drag_start_content_;
  velocity_ = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || event.pointer != drag_pointer_ || !Resolve()) return;
  auto pointer = ToLocal(*parts_.viewport, event.world);
  if (!pointer) return;
  // Counted from the start of the drag and not from the last event, so the rubber band of one
  // event does not add to the next.
  Vec2 moved = *pointer - drag_start_pointer_;
  if (!horizontal_) moved.x = 0;
  if (!vertical_) moved.y = 0;
  Vec2 position = drag_start_content_ + moved;
  SetContentPosition(position);
  auto bounds = Measure();
  Vec2 offset = Overshoot(*bounds);
  for (Axis axis : kAxes) {
    // With a view of 100 and content 20 past its end, RubberBand returns about 9.9, so an elastic
    // view takes 10.1 back and a clamped one the full 20.
    float out = -Along(offset, axis);  // how far past the end
    if (out == 0) continue;
    float view = Along(Extent(bounds->view), axis);
    Along(position, axis) -=
        movement_ == Movement::kElastic ? out - scroll_motion::RubberBand(out, view) : out;
  }
  SetContentPosition(position);
  Notify();
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (event.pointer == drag_pointer_) dragging_ = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
  if (!Resolve()) return;
  Remember();
  Vec2 position = ContentPosition();
  // Away from the user shows what is above (or to the left).
  if (vertical_)
    position.y -= event.scroll * wheel_step_;
  else if (horizontal_)
    position.x += event.scroll * wheel_step_;
  SetContentPosition(position);
  // The wheel stops hard at the ends, in elastic views too.
  SetContentPosition(position + Overshoot(*Measure()));
  velocity_ = {};
  Notify();
}

void ScrollView::LateUpdate() {
  if (!Resolve()) return;
  float dt = Clock::Current().UnscaledDeltaTime();
  Vec2 position = ContentPosition();
  if (dt > 0 && dragging_) {
    Vec2 speed = (position - last_position_) / dt;
    // Smooths the speed: at 0.02 seconds a frame it moves a fifth of the way to the newest value.
    // The cap keeps frames longer than 0.1 seconds from going past it.
    velocity_ = Lerp(velocity_, speed, std::min(1.0f, dt * kVelocityBlend));
  } else if (dt > 0) {
    Vec2 offset = Overshoot(*Measure());
    Vec2 next = position;
    for (Axis axis : kAxes) {
      float& speed = Along(velocity_, axis);
      // The spring goes before inertia and starts from the speed left over, so a flick past the
      // end flows into the way back.
      if (movement_ == Movement::kElastic && Along(offset, axis) != 0) {
        float rest = Along(position, axis) + Along(offset, axis);
        Along(next, axis) = scroll_motion::SmoothDamp(Along(position, axis), rest, speed, elasticity_, dt);
        if (std::fabs(Along(next, axis) - rest) < kSettled) {
          Along(next, axis) = rest;
          speed = 0;
        }
      } else if (inertia_ && speed != 0) {
        // The power makes the slowdown independent of the frame rate: at a rate of 0.25, half a
        // second halves the speed in however many frames.
        speed *= std::pow(deceleration_rate_, dt);
        if (std::fabs(speed) < kStopSpeed) speed = 0;
        Along(next, axis) += speed * dt;
      } else {
        speed = 0;
      }
    }
    SetContentPosition(next);
    // Clamped content never shows past its ends, also when it shrinks.
    if (movement_ == Movement::kClamped) {
      Vec2 clamp = Overshoot(*Measure());
      if (clamp.x != 0) velocity_.x = 0;
      if (clamp.y != 0) velocity_.y = 0;
      SetContentPosition(next + clamp);
    }
  }
  last_position_ = ContentPosition();
  ShowBar();
  // Also reports changes that come from the content or the view being resized, without a move.
  Notify();
}

// Ends the drag too, so later drag events are ignored until a new drag begins.
void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

}  // namespace engine
