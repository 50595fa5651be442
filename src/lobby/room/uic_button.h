#pragma once
// A control that reports the press and the release of the finger, for what
// shows only while it is held (a skill's description). The owner replaces
// the two callbacks; a release outside the control still counts as one.
#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer_target.h"

namespace lobby {

class UICButton : public engine::Component, public engine::PointerTarget {
 public:
  QC_COMPONENT(UICButton)

  std::function<void()> onDown;
  std::function<void()> onUp;

  std::uint32_t PointerKinds() const override { return kDown | kUp; }
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
};

}  // namespace lobby
