#pragma once
// An on-screen stick: a base that takes a finger and a knob that follows
// it. Its vector points from the base's centre to the finger, length 0 to 1
// (1 at the base's radius and beyond). While held it reports "move" every
// frame, so code that steps per report (walking, held fire) runs steadily.
// Each stick follows the one pointer that pressed it, so two thumbs work two
// sticks.
//
// A binding lets a desktop stand in for fingers, through the same press,
// drag and release as a finger:
//   "wasd"     W A S D push the stick that way
//   "mouse"    holding the mouse button on the playfield (not on a widget)
//              pushes it towards the pointer
//   a key name ("Q") holding that key pushes it towards the pointer
// "Towards the pointer" is from the aim origin, the window's centre unless
// the game sets it (to the hero's place on screen). Bindings rest while a
// text field has the focus (Input::TextEntry), so typing does not walk.
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/ui/pointer_target.h"

namespace engine {

class Joystick : public Component, public PointerTarget {
 public:
  QC_COMPONENT(Joystick)
  // Beyond this share of the radius up or down the stick is pushed up or down.
  static constexpr float kPushThreshold = 0.7f;
  // The pointer id of the binding's own finger.
  static constexpr int kBindingPointer = -1;

  struct Listeners {
    std::function<void()> touch_start, touch_up;   // the finger lands and lifts
    std::function<void()> press, release;          // the same moments, for the look
    std::function<void(Vec2 vector)> move;         // every frame while held
    std::function<void()> move_end;                // once on release
    std::function<void()> pushed_up, pushed_down;  // on crossing the threshold
  };

  Joystick() = default;
  // A copy keeps the settings, not the listeners or a finger.
  Joystick(const Joystick& other);

  Listeners& On() { return listeners_; }
  Vec2 Vector() const { return vector_; }
  bool Held() const { return pointer_.has_value(); }
  // A deactivated stick drops its finger silently and takes no input.
  bool Activated() const { return activated_; }
  void SetActivated(bool activated);
  // Design pixels from the centre to full push; 0 takes half the base's width.
  void SetRadius(float radius) { radius_ = radius; }
  // The node moved with the vector (a child named "knob" in a layout).
  void SetKnob(Handle<Node> knob) { knob_ = std::move(knob); }
  void SetBinding(std::string binding) { binding_ = std::move(binding); }
  const std::string& Binding() const { return binding_; }
  // Window pixels from which a pointer binding aims.
  void SetAimOrigin(std::optional<Vec2> screen) { aim_origin_ = screen; }

  // A finger on the stick, at a point in the node's local units.
  void Press(int pointer, Vec2 local);
  void Drag(int pointer, Vec2 local);
  void Release(int pointer);

  uint32_t PointerKinds() const override { return kDown | kUp | kBeginDrag | kDrag | kEndDrag; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void Bind(Binder& binder) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  Vec2 Local(const PointerEvent& event) const;
  void MoveTo(Vec2 local);
  void ShowKnob();
  // The binding's wish this frame: a push from the centre, or none.
  std::optional<Vec2> BindingPush();
  template <typename Call>
  void Fire(const Call& call);
  template <typename Call, typename Argument>
  void Fire(const Call& call, Argument argument);

  Listeners listeners_;
  Handle<Node> knob_;
  std::optional<int> pointer_;
  Vec2 vector_;
  float radius_ = 0;
  bool activated_ = true;
  bool pushed_up_ = false, pushed_down_ = false;
  bool mouse_on_playfield_ = false;
  std::string binding_;
  std::optional<Vec2> aim_origin_;
};

}  // namespace engine
