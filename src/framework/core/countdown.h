#pragma once
// A countdown on a screen: it shows the whole seconds left through a
// formatter (minutes and seconds, "04:59", unless given another), once a
// second, and at zero either shows zero or keeps the last text, then runs its
// end action (a defeat, a free spin). It counts game time from its start, so
// late frames do not stretch it, and it runs on its owner: it ends with it.
// Starting again replaces a running count. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace framework {

class Countdown {
 public:
  using Formatter = std::function<std::string(std::int64_t seconds_left)>;
  using Show = std::function<void(const std::string& text)>;
  enum class AtEnd { ShowZero, KeepLastText };
  struct Options {
    Formatter format;  // empty: MinutesSeconds
    AtEnd at_end = AtEnd::ShowZero;
    std::function<void()> on_end;
  };

  Countdown() = default;
  Countdown(const Countdown&) = delete;
  Countdown& operator=(const Countdown&) = delete;
  ~Countdown();

  // Shows `seconds` at once; zero or less ends at once.
  void Start(engine::Component& owner, std::int64_t seconds, Show show, Options options);
  void Start(engine::Component& owner, std::int64_t seconds, Show show);
  // Ends the count without its end action; the text stays.
  void Stop();
  bool Running() const;
  std::int64_t SecondsLeft() const;

  // "mm:ss", the minutes growing past 99 as needed.
  static std::string MinutesSeconds(std::int64_t seconds);

  // The running count, shared with its routine.
  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace framework
