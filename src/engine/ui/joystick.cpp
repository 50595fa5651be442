/*
 * Turns a held pointer, or a bound key or mouse button, into a vector no longer than one, moves
 * the knob to match and tells the listeners. Pointer events and the binding, which Update polls,
 * share one path through Press, Drag and Release; the binding uses kBindingPointer as its pointer
 * number. pointer_ names whoever holds the stick, and others are ignored until it is let go.
 * Listeners may destroy the stick, so a Handle is tested between calls.
 */
#include "engine/ui/joystick.h"

#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {

// Copies settings only. Listeners, the knob and any push in progress are left out and start at
// their defaults.
Joystick::Joystick(const Joystick& other)
    : Component(other),
      radius_(other.radius_),
      activated_(other.activated_),
      binding_(other.binding_),
      aim_origin_(other.aim_origin_) {}

// A listener's exception is logged and stops here, so the events that follow it in Press, MoveTo
// or Release still go out.
template <typename Call>
void Joystick::Fire(const Call& call) {
  if (!call) return;
  try {
    call();
  } catch (const std::exception& error) {
    Log::Error("Joystick", "a listener of '{}' failed: {}", GetNode().Name(), error.what());
  }
}

template <typename Call, typename Argument>
void Joystick::Fire(const Call& call, Argument argument) {
  if (!call) return;
  try {
    call(argument);
  } catch (const std::exception& error) {
    Log::Error("Joystick", "a listener of '{}' failed: {}", GetNode().Name(), error.what());
  }
}

void Joystick::SetActivated(bool activated) {
  activated_ = activated;
  if (!activated) {
    // Lets go silently: no release or move-end listener runs, and the later pointer-up is ignored
    // because nothing holds the stick.
    pointer_.reset();
    vector_ = {};
    pushed_up_ = pushed_down_ = false;
    ShowKnob();
  }
}

void Joystick::Press(int pointer, Vec2 local) {
  if (!activated_ || pointer_ || !IsActiveAndEnabled()) return;
  pointer_ = pointer;
  pushed_up_ = pushed_down_ = false;
  Handle<Component> self(this);
  Fire(listeners_.touch_start);
  if (self) Fire(listeners_.press);
  // A listener may have let go or switched the stick off, so the hold is checked again before
  // moving.
  if (self && pointer_ == pointer) MoveTo(local);
}

void Joystick::Drag(int pointer, Vec2 local) {
  if (pointer_ != pointer) return;
  MoveTo(local);
}

void Joystick::Release(int pointer) {
  // A drag's end and the pointer going up both come here; the second finds pointer_ empty, so the
  // listeners run once.
  if (pointer_ != pointer) return;
  pointer_.reset();
  vector_ = {};
  pushed_up_ = pushed_down_ = false;
  ShowKnob();
  Handle<Component> self(this);
  Fire(listeners_.release);
  if (self) Fire(listeners_.touch_up);
  if (self) Fire(listeners_.move_end);
}

void Joystick::MoveTo(Vec2 local) {
  Rect rect = GetNode().LocalRect();
  // Without a set radius, half the shorter side is used: 50 for a 200 by 100 rectangle. An offset
  // of (30, 40) then gives (0.6, 0.8), and (60, 80) is cut back to the same vector.
  float radius = radius_ > 0 ? radius_ : std::min(rect.width, rect.height) / 2;
  Vec2 offset = local - rect.Center();
  Vec2 vector = radius > 0 ? offset / radius : Vec2{};
  float length = vector.Length();
  if (length > 1) vector = vector / length;
  vector_ = vector;
  ShowKnob();
  Handle<Component> self(this);
  // Edges only: holding the stick up raises "pushed up" once.
  bool up = vector_.y > kPushThreshold, down = vector_.y < -kPushThreshold;
  if (up && !pushed_up_) Fire(listeners_.pushed_up);
  if (!self) return;
  if (down && !pushed_down_) Fire(listeners_.pushed_down);
  if (!self) return;
  // Falling back under the threshold clears the flag, so the next push past it is reported again.
  pushed_up_ = up;
  pushed_down_ = down;
}

void Joystick::ShowKnob() {
  if (!knob_) return;
  Rect rect = GetNode().LocalRect();
  float radius = radius_ > 0 ? radius_ : std::min(rect.width, rect.height) / 2;
  // Undoes the division in MoveTo, so the knob follows the pointer inside the radius and stops at
  // the rim beyond it.
  knob_->SetAnchoredPosition(vector_ * radius);
}

Vec2 Joystick::Local(const PointerEvent& event) const {
  return GetNode().WorldMatrix().Inverse().Apply(event.world);
}

void Joystick::OnPointerDown(const PointerEvent& event) { Press(event.pointer, Local(event)); }
void Joystick::OnPointerUp(const PointerEvent& event) { Release(event.pointer); }
void Joystick::OnBeginDrag(const PointerEvent& event) { Drag(event.pointer, Local(event)); }
void Joystick::OnDrag(const PointerEvent& event) { Drag(event.pointer, Local(event)); }
void Joystick::OnEndDrag(const PointerEvent& event) { Release(event.pointer); }

// Returns a direction of length one, or nothing when the binding is not held.
std::optional<Vec2> Joystick::BindingPush() {
  // Keys typed into a text field are the field's: they neither walk nor aim.
  if (binding_.empty() || Input::TextEntry()) return std::nullopt;
  if (binding_ == "wasd") {
    // Opposite keys cancel, and A with D alone counts as not held. W with D gives (1, 1), scaled
    // to about (0.71, 0.71), so diagonals are no stronger.
    Vec2 push{(Input::Key("D") ? 1.0f : 0.0f) - (Input::Key("A") ? 1.0f : 0.0f),
              (Input::Key("W") ? 1.0f : 0.0f) - (Input::Key("S") ? 1.0f : 0.0f)};
    float length = push.Length();
    if (length == 0) return std::nullopt;
    return push / length;
  }
  bool holding = false;
  if (binding_ == "mouse") {
    if (Input::MouseButtonDown()) {
      // Only a press on the playfield: one on a widget is that widget's.
      Node* hit = EventSystem::Current() ? EventSystem::Current()->HitTest(Input::MousePosition()) : nullptr;
      // Decided at the press and kept until the button is up, so a drag begun on a widget does not
      // start aiming when it leaves it.
      mouse_on_playfield_ = !hit || !hit->GetComponentInParent<Canvas>();
    }
    holding = mouse_on_playfield_ && Input::MouseButton();
    if (!Input::MouseButton()) mouse_on_playfield_ = false;
  } else {
    holding = Input::Key(binding_);
  }
  if (!holding) return std::nullopt;
  Vec2 origin = aim_origin_.value_or(Vec2{Input::ScreenWidth() / 2.0f, Input::ScreenHeight() / 2.0f});
  Vec2 pointer = Input::MousePosition();
  Vec2 push{pointer.x - origin.x, origin.y - pointer.y};  // window y runs down
  float length = push.Length();
  // A pointer exactly on the origin has no direction, so right is used and the push keeps its full
  // length.
  return length > 0 ? push / length : Vec2{1, 0};
}

void Joystick::Update() {
  std::optional<Vec2> push = BindingPush();
  bool by_binding = pointer_ == kBindingPointer;
  // A finger already on the stick keeps it; the binding takes over only when nobody holds it.
  if (push && (!pointer_ || by_binding)) {
    Rect rect = GetNode().LocalRect();
    float radius = radius_ > 0 ? radius_ : std::min(rect.width, rect.height) / 2;
    // A point one radius from the centre, which MoveTo turns back into the same unit vector.
    Vec2 local = rect.Center() + *push * radius;
    if (by_binding)
      Drag(kBindingPointer, local);
    else
      Press(kBindingPointer, local);
  } else if (!push && by_binding) {
    Release(kBindingPointer);
  }
  // Sent each frame while the stick is held, even if the vector has not changed.
  if (pointer_) Fire(listeners_.move, vector_);
}

void Joystick::OnDisable() {
  // A hidden stick lets go, so no move is reported for a finger it cannot see.
  if (pointer_) Release(*pointer_);
}

void Joystick::Bind(Binder& binder) {
  binder.Bind("knob", knob_, true);
  // "keys" takes "wasd", "mouse" or a key name, which BindingPush hands to Input::Key.
  binder.Field("radius", radius_).Field("keys", binding_);
}

}  // namespace engine
