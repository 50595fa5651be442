/*
 * Turns a press, a drag or a call into one clamped value and shows it by moving anchors. Pointer
 * events go through MoveTo to a share of the track, then through SetNormalizedValue to Apply,
 * which stores the value, redraws and only then tells the listeners. A change of range or of whole
 * numbers clamps the value again and redraws, as the same value can then sit at another share.
 */
#include "engine/ui/slider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/widget_part.h"

namespace engine {

void Slider::SetValue(float value) { Apply(value, true); }
void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

float Slider::Clamped(float value) const {
  value = std::clamp(value, min_, max_);
  return whole_numbers_ ? std::round(value) : value;
}

void Slider::Apply(float value, bool notify) {
  // NaN equals nothing, itself included, so it would pass the test for a change below and fire.
  if (std::isnan(value)) return;
  value = Clamped(value);
  if (value == value_) return;
  value_ = value;
  ShowValue();
  if (!notify) return;
  // A listener may destroy the slider, so the handle is tested before its members are used again.
  Handle<Slider> self(this);
  listeners_.Fire(value);
  if (self) on_change_.Call(GetNode(), fmt::format("{}", value));
}

float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Slider::SetRange(float min, float max) {
  if (std::isnan(min) || std::isnan(max)) return;
  min_ = min;
  max_ = std::max(min, max);
  // The bounds must be whole too, or rounding could leave the range: with a maximum of 2.5, a
  // value of 2.5 would round to 3.
  if (whole_numbers_) {
    min_ = std::round(min_);
    max_ = std::round(max_);
  }
  float kept = Clamped(value_);
  if (kept != value_)
    SetValue(kept);
  else
    ShowValue();
}

void Slider::SetWholeNumbers(bool whole) {
  whole_numbers_ = whole;
  SetRange(min_, max_);
}

void Slider::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ShowValue();
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  grab_ = 0;
  Node& node = GetNode();
  Node* knob = node.Find("knob");
  if (knob && knob->ActiveInHierarchy() &&
      knob->LocalRect().Contains(knob->WorldMatrix().Inverse().Apply(event.world))) {
    Affine to_local = node.WorldMatrix().Inverse();
    Vec2 centre = to_local.Apply(knob->WorldMatrix().Apply(knob->LocalRect().Center()));
    Vec2 pressed = to_local.Apply(event.world);
    // Keeps the knob from jumping: with its centre at 100 and a press at 104, grab_ is -4, and
    // MoveTo gets 104 - 4 = 100, the old place. A press off the knob leaves 0, which centres the
    // knob on the press.
    grab_ = direction_ == Direction::Horizontal ? centre.x - pressed.x : centre.y - pressed.y;
  }
  MoveTo(event.world);
}

void Slider::MoveTo(Vec2 world) {
  if (!interactable_) return;
  Node& node = GetNode();
  Vec2 local = node.WorldMatrix().Inverse().Apply(world);
  Rect rect = node.LocalRect();
  bool horizontal = direction_ == Direction::Horizontal;
  float length = horizontal ? rect.width : rect.height;
  if (length <= 0) return;
  float along = (horizontal ? local.x - rect.x : local.y - rect.y) + grab_;
  float share = along / length;
  SetNormalizedValue(std::clamp(share, 0.0f, 1.0f));
}

void Slider::ShowValue() {
  Node& node = GetNode();
  float share = NormalizedValue();
  bool horizontal = direction_ == Direction::Horizontal;
  if (Node* fill = node.Find("fill")) {
    fill->SetAnchors({0, 0}, horizontal ? Vec2{share, 1} : Vec2{1, share});
    fill->SetActive(share > 0);
  }
  if (Node* knob = node.Find("knob")) {
    Vec2 at = horizontal ? Vec2{share, 0.5f} : Vec2{0.5f, share};
    knob->SetAnchors(at, at);
    knob->SetActive(interactable_);
  }
}

}  // namespace engine
