#pragma once
// Steps shown one after another at a fixed pace: a typewriter's characters, a
// row of cards turning over, tiles revealed. Step 0 runs at once, each next
// one `interval_seconds` of game time later, and the end action right after
// the last. Finish runs what is left at once (a tap that skips the show). It
// runs on its owner and ends with it; starting again replaces a running one.
// Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace framework {

class TimedSequence {
 public:
  static constexpr double kCharacterSeconds = 0.05;
  static constexpr double kTileSeconds = 0.05;
  static constexpr double kCardSeconds = 0.5;

  TimedSequence() = default;
  TimedSequence(const TimedSequence&) = delete;
  TimedSequence& operator=(const TimedSequence&) = delete;
  ~TimedSequence();

  void Start(engine::Component& owner, int count, double interval_seconds,
             std::function<void(int index)> step, std::function<void()> on_done = {});
  // A typewriter: step i shows the first i + 1 characters of `text`.
  void Type(engine::Component& owner, const std::string& text, std::function<void(const std::string&)> show,
            std::function<void()> on_done = {});
  // Runs the remaining steps and the end action now.
  void Finish();
  // Ends without the remaining steps or the end action.
  void Stop();
  bool Running() const;

  // The running sequence, shared with its routine.
  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace framework
