#pragma once
// The server's time and its timers. The standalone server reads the steady
// clock; a host that simulates time (the driver, a test) gives its own
// source, so that every timer of the server follows that time. Timers run
// inside RunDue, on the thread that steps the server, in due order.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace server {

class ServerClock {
 public:
  using Source = std::function<std::chrono::milliseconds()>;
  using TimerId = std::uint64_t;

  // Real time, from the moment the clock is made.
  ServerClock();
  explicit ServerClock(Source source);

  std::chrono::milliseconds Now() const { return source_(); }
  // Calls `call` once `delay` has passed, at the first RunDue after that.
  TimerId After(std::chrono::milliseconds delay, std::function<void()> call);
  // False when the timer has run already or was cancelled.
  bool Cancel(TimerId id);
  // Runs every timer that is due; a timer may start or cancel others.
  void RunDue();
  std::size_t Pending() const { return timers_.size(); }

 private:
  Source source_;
  // By due time, then by the order they were set.
  std::map<std::pair<std::chrono::milliseconds, TimerId>, std::function<void()>> timers_;
  TimerId next_id_ = 1;
};

}  // namespace server
