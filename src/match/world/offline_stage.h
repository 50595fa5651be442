#pragma once
// What the match asks of an offline stage that is running: the stage's end
// as lost, and its HUD's damage numbers. The stage's own controller and HUD
// (a floor above the match) implement these and claim the slots when they
// wake; outside an offline stage both are empty and the callers skip the
// step. The slots hold their component by a checked handle, so a stage
// that is gone empties them by itself.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"

namespace Ravok::Controller {

template <typename Face>
class StageSlot {
 public:
  // The live one, or none.
  Face* Get() const { return held_ ? dynamic_cast<Face*>(held_.Get()) : nullptr; }
  // Takes `component` (which must implement Face) when the slot is empty.
  void Claim(engine::Component& component) {
    if (!held_) held_ = &component;
  }
  void Release(const engine::Component& component) {
    if (held_.Get() == &component) held_.Reset();
  }

 private:
  engine::Handle<engine::Component> held_;
};

// The offline stage's controller.
class OfflineStage {
 public:
  virtual ~OfflineStage() = default;
  // Ends the stage as lost; a second call does nothing.
  virtual void ShowDefeat() = 0;

  static StageSlot<OfflineStage>& Slot();
  static OfflineStage* Instance() { return Slot().Get(); }
};

// The offline stage's HUD.
class OfflineHud {
 public:
  virtual ~OfflineHud() = default;
  // A damage number at a world point; `dame` is the change in hit points
  // (negative for a hit), `ally` says whose side was hit.
  virtual void ToastDame(engine::Vec2 position, bool ally, float dame) = 0;

  static StageSlot<OfflineHud>& Slot();
  static OfflineHud* Instance() { return Slot().Get(); }
};

}  // namespace Ravok::Controller
