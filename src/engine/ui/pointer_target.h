#pragma once
// What a component implements to receive pointer input from the event system.
// A press goes to the topmost hit graphic; the event then goes to the nearest
// component at or above that node that handles its kind. Positions are in
// world units (`world`) and window pixels (`screen`).
#include <cstdint>

#include "engine/scene/math.h"

namespace engine {

struct PointerEvent {
  int pointer = 0;   // 0 the mouse, then one id a finger
  Vec2 screen;       // window pixels, y down
  Vec2 world;        // world units, y up
  Vec2 delta;        // world units since the last event of this pointer
  Vec2 press_world;  // where the press began
  float scroll = 0;  // wheel steps, positive away from the user
  int click_count = 1;
};

class PointerTarget {
 public:
  enum Kind : uint32_t {
    kEnter = 1 << 0,
    kExit = 1 << 1,
    kDown = 1 << 2,
    kUp = 1 << 3,
    kClick = 1 << 4,
    kBeginDrag = 1 << 5,
    kDrag = 1 << 6,
    kEndDrag = 1 << 7,
    kScroll = 1 << 8,
  };
  virtual ~PointerTarget() = default;
  // The kinds this target wants; others pass on to its ancestors.
  virtual uint32_t PointerKinds() const = 0;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // A press and release on the same target without a drag.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnScroll(const PointerEvent&) {}
};

}  // namespace engine
