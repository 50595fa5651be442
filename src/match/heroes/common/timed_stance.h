#pragma once
// A pose a hero holds for a set time instead of shooting: a flight, a
// guarded stance, a frozen block, a dive onto another physics layer. A row
// says what holds meanwhile: how long, which button alone stays on (or none
// at all), whether offline damage is ignored, which layer the hero moves
// to, which animation plays, and what ends it. At the end the layer it had
// comes back, the protection goes, the aim ends and, unless a stun, bind or
// death holds, the controls come back.
//
// Casting the stance again while it holds starts its time again; the layer
// to restore stays the one the hero had before the first cast, so a
// hero never ends up stuck on the stance's layer.
//
// The caster's controller and its replayers on other screens each hold a
// stance with its own row; a replayer's host leaves the controls, the
// protection and the hand-back as they are. The timer runs on the hero's
// own routines (it ends with the scene, and runs on through a death).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/routine.h"
#include "framework/data/enum_define.h"

namespace Ravok::Controller {

class BaseCharacters;

enum class StanceControls : uint8_t {
  Keep,        // the controls stay as they are
  OnlyButton,  // only the row's button stays on
  None,        // every control goes off
};

struct StancePose {
  enum class Kind : uint8_t {
    None,
    Base,      // `clip` on the base track, then `next` looped
    Overlay,   // `clip` on the overlay, then `next` looped
    Repeated,  // `clip` on the overlay `repeats` times, then the overlay clears
  };
  Kind kind = Kind::None;
  std::string_view clip;
  std::string_view next;
  int repeats = 0;
};

enum class StanceEndPose : uint8_t {
  Keep,          // the pose plays on until something else replaces it
  ClearOverlay,  // the overlay track clears
  BaseIdle,      // "idle" loops on the base track
};

struct StanceRow {
  double seconds = 0;
  StanceControls controls = StanceControls::Keep;
  EnumDefine::BUTTON button = EnumDefine::BUTTON::MOVE;
  // The button limit is set again every frame (another skill's end, or a
  // landing, may have turned the other buttons on meanwhile).
  bool holds_button = false;
  bool protects = false;   // offline damage is ignored while it holds
  std::string_view layer;  // the physics layer held; empty: the hero's own
  StancePose pose;
  StanceEndPose end_pose = StanceEndPose::Keep;
};

// What a stance needs of its hero beyond the character itself. The
// defaults suit a replica, which has no controls and takes no damage.
class StanceHost {
 public:
  virtual ~StanceHost() = default;
  virtual void StanceLimit(StanceControls /*controls*/, EnumDefine::BUTTON /*button*/) {}
  virtual void StanceProtect(bool /*on*/) {}
  // The skill-aiming flag: the hero's own pose is not replaced by the idle.
  virtual void StanceAiming(bool on) = 0;
  // Every button back (unless a stun, bind or death holds) and the aim ended.
  virtual void StanceHandBack() {}
};

class TimedStance {
 public:
  // `hero` and `host` are the same hero (its controller or replayer), which
  // owns this stance; `row` must outlive it.
  TimedStance(BaseCharacters& hero, StanceHost& host, const StanceRow& row);

  // Takes the stance, or takes it again from the start. `on_end` runs when
  // it ends, after the layer and before the controls come back.
  void Begin(std::function<void()> on_end = {});
  bool Active() const { return active_; }
  // The layer the hero goes back to; meaningful while the stance holds.
  int LayerToRestore() const { return saved_layer_; }
  const StanceRow& Row() const { return *row_; }

 private:
  engine::Routine Hold(uint64_t cast);
  void End();

  BaseCharacters* hero_;
  StanceHost* host_;
  const StanceRow* row_;
  bool active_ = false;
  int saved_layer_ = 0;
  uint64_t cast_ = 0;  // the latest Begin; an older timer sees it and ends
  std::function<void()> on_end_;
  std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

}  // namespace Ravok::Controller
