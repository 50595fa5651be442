#pragma once
// Game time, advanced once a frame by the runtime. Tests and the driver feed
// it simulated seconds, so minutes of play run in a second and repeat exactly.
#include <cstdint>

namespace engine {

class Clock {
 public:
  // Moves time on by one frame of `real_seconds`; game time moves by that
  // times the time scale.
  void Advance(double real_seconds);

  double Time() const { return time_; }           // game seconds since start
  double RealTime() const { return real_time_; }  // real seconds since start
  // Game seconds of the last frame; inside a fixed step, of that step, so
  // that a countdown reads the same in FixedUpdate as in Update.
  float DeltaTime() const { return in_fixed_step_ ? fixed_delta_ : delta_; }
  float UnscaledDeltaTime() const { return unscaled_delta_; }
  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }
  int64_t FrameCount() const { return frame_; }
  bool InFixedStep() const { return in_fixed_step_; }

  // The runtime brackets each fixed step with these (game seconds).
  void EnterFixedStep(float seconds) {
    fixed_delta_ = seconds;
    in_fixed_step_ = true;
  }
  void LeaveFixedStep() { in_fixed_step_ = false; }

  // The clock of the running game (one a process).
  static Clock& Current();

 private:
  double time_ = 0, real_time_ = 0;
  float delta_ = 0, unscaled_delta_ = 0, time_scale_ = 1, fixed_delta_ = 0;
  bool in_fixed_step_ = false;
  int64_t frame_ = 0;
};

}  // namespace engine
