#pragma once
// A value between a minimum and a maximum, shown as a track with a fill and
// a knob. Dragging the knob (it does not jump to the finger), or a press
// anywhere on the track, moves it. A
// slider that is not interactable ignores the pointer and hides its knob: a
// progress bar (the <bar> element is one: health, experience, loading).
//
// Setting the value, from code or by the pointer, runs the change listeners
// inside the call and only when the value changes (after clamping to the
// range, and rounding when `WholeNumbers`).
//
// Parts (children made by the <slider> and <bar> elements): "track",
// "fill", "knob".
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/ui/layout_call.h"
#include "engine/ui/listeners.h"
#include "engine/ui/pointer_target.h"

namespace engine {

class Slider : public Component, public PointerTarget {
 public:
  QC_COMPONENT(Slider)
  // Horizontal grows from left to right, vertical from bottom to top.
  enum class Direction { Horizontal, Vertical };

  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value as a share of the range, 0-1.
  float NormalizedValue() const;
  void SetNormalizedValue(float share) { SetValue(Lerp(min_, max_, share)); }
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  // A maximum below the minimum is taken as the minimum. The value is kept
  // inside, which is a change (and fires) when it had to move.
  void SetRange(float min, float max);
  bool WholeNumbers() const { return whole_numbers_; }
  void SetWholeNumbers(bool whole);

  // Returns an id for RemoveListener.
  int AddListener(std::function<void(float)> listener) { return listeners_.Add(std::move(listener)); }
  void RemoveListener(int id) { listeners_.Remove(id); }
  void RemoveAllListeners() { listeners_.Clear(); }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction);
  // A method called with the new value as text on every change.
  void SetOnChange(LayoutCall call) { on_change_ = std::move(call); }

  uint32_t PointerKinds() const override { return interactable_ ? kDown | kBeginDrag | kDrag : 0; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override { MoveTo(event.world); }
  void OnDrag(const PointerEvent& event) override { MoveTo(event.world); }

 protected:
  void Awake() override { ShowValue(); }

 private:
  void Apply(float value, bool notify);
  float Clamped(float value) const;
  // Sets the value from a point in world units along the slider's axis.
  void MoveTo(Vec2 world);
  void ShowValue();

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_numbers_ = false;
  bool interactable_ = true;
  Direction direction_ = Direction::Horizontal;
  float grab_ = 0;  // knob centre minus the press, along the axis in local units, while the knob is held
  LayoutCall on_change_;
  Listeners<float> listeners_;
};

}  // namespace engine
