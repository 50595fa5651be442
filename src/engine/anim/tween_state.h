#pragma once
// The inside of one running tween, shared by its `Tween` handles and the
// `Tweens` runner. Only those two and the tween starters use it.
#include <functional>
#include <memory>

#include "engine/anim/ease.h"
#include "engine/scene/handle.h"

namespace engine {

enum class LoopMode { Restart, Yoyo };

// What a tween moves: reads its start when the tween begins (after its
// delay) and writes the value at a progress (0 = start, 1 = end; eased, so
// it may overshoot). Writes only while the target lives.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  virtual void Begin() = 0;
  virtual void Apply(float progress, bool snap) = 0;
  // Whether something else has set the value since the track last wrote it:
  // such a track yields, and its tween ends without completing.
  virtual bool SetElsewhere() const { return false; }
};

struct TweenState {
  std::shared_ptr<Anchor> target;  // the tween ends silently once it is gone
  std::unique_ptr<TweenTrack> track;
  float duration = 0;  // seconds a pass
  float delay = 0;     // seconds before the first pass
  Ease ease = Ease::OutQuad;
  int loops = 1;  // passes; -1 forever
  LoopMode loop_mode = LoopMode::Restart;
  bool unscaled = false;  // runs on real time, through a time scale of 0
  bool snap = false;      // values rounded to whole units
  bool paused = false;
  std::function<void()> on_complete;

  // Progress, kept by the runner.
  float waited = 0;     // seconds of the delay gone by
  float pass_time = 0;  // seconds into the current pass
  int pass = 0;
  bool begun = false;
  bool done = false;  // completed or killed; swept after the frame

  bool TargetAlive() const { return target && target->target; }
};

}  // namespace engine
