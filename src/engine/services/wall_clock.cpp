/*
 * Gives the system time or, while pinned, a fixed instant. Local() without an argument goes
 * through UtcMilliseconds(), so a pin governs both, while Local(instant) ignores it. The pin is
 * the only shared state, a single atomic value.
 */
#include "engine/services/wall_clock.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>

namespace engine {
namespace {

// The pinned instant; kRunning when the clock runs.
constexpr int64_t kRunning = INT64_MIN;
std::atomic<int64_t> pinned{kRunning};

// Floor division, so that instants before 1970 split into seconds correctly.
int64_t FloorDivide(int64_t value, int64_t divisor) {
  int64_t quotient = value / divisor;
  // Division cuts towards zero, so -1 / 1000 is 0 with a remainder; the signs differ, and the
  // result becomes -1.
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

int64_t WallClock::UtcMilliseconds() {
  // Loaded once, so that the test and the returned value agree even if another thread pins or
  // releases the clock in between.
  int64_t fixed = pinned.load();
  if (fixed != kRunning) return fixed;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime WallClock::Local() { return Local(UtcMilliseconds()); }

LocalTime WallClock::Local(int64_t utc_milliseconds) {
  std::time_t seconds = static_cast<std::time_t>(FloorDivide(utc_milliseconds, 1000));
  std::tm parts{};
  ::localtime_r(&seconds, &parts);
  LocalTime local;
  local.year = parts.tm_year + 1900;
  local.month = parts.tm_mon + 1;
  local.day = parts.tm_mday;
  local.hour = parts.tm_hour;
  local.minute = parts.tm_min;
  local.second = parts.tm_sec;
  // Stays within 0 to 999 before 1970 too: for -1 it is -1 - (-1 * 1000) = 999.
  local.millisecond = static_cast<int>(utc_milliseconds - FloorDivide(utc_milliseconds, 1000) * 1000);
  local.weekday = parts.tm_wday;
  local.utc_offset_seconds = static_cast<int>(parts.tm_gmtoff);
  return local;
}

void WallClock::Pin(std::optional<int64_t> utc_milliseconds) { pinned = utc_milliseconds.value_or(kRunning); }

}  // namespace engine
