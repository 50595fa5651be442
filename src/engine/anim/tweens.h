#pragma once
// The runner of every tween of the process. The application steps it once a
// frame from the runtime's late hook, after the frame hooks and before
// layout and drawing:
//
//   runtime.AddLateHook(Tweens::StepFrame);
//
// Tweens started during a step (from a completion callback) take their first
// step on the next frame. Queries and kills go by target: the node of a
// transform tween, the widget of a fade, the owner of a float or number tween.
// A kill is a scan of the running tweens, cheap for the few dozen a screen has.
#include <cstddef>
#include <memory>

#include "engine/anim/tween_state.h"

namespace engine {

class Object;

class Tweens {
 public:
  // One frame, on the game clock's scaled and unscaled frame times.
  static void StepFrame();
  // One frame of `game_seconds` (real seconds for unscaled tweens).
  static void Step(float game_seconds, float real_seconds);

  // Ends the target's tweens; with `complete`, each first jumps to its end and
  // calls its completion callback. Setting a value directly over a running
  // tween takes a Kill first, but for a scale: a scale set directly ends the
  // scale tweens of its node by itself.
  static void Kill(const Object& target, bool complete = false);
  // Whether the target has a tween, running or paused.
  static bool Has(const Object& target);
  static void Pause(const Object& target);
  static void Resume(const Object& target);
  static size_t Count();  // running or paused
  // Drops every tween without calling anything (tests, shutdown).
  static void Clear();

  // For Tween: registers a new tween.
  static void Add(std::shared_ptr<TweenState> tween);
  // For Tween: jumps to the end and completes, or just ends.
  static void Finish(TweenState& tween, bool complete);
};

}  // namespace engine
