/*
 * Reads the time from the engine's wall clock and splits a count of seconds into clock fields,
 * keeping no state of its own.
 */
#include "framework/core/time_utils.h"

#include <fmt/format.h>

#include "engine/services/wall_clock.h"

namespace framework {

int64_t Utils::TimeUtils::GetCurrentUnixTimestampMillis() { return engine::WallClock::UtcMilliseconds(); }

std::string Utils::TimeUtils::GetTimeInString_HHMMSS(int seconds) {
  // Dividing first drops the smaller units, then the modulo wraps: 3661 gives 1, 1 and 1, shown as
  // 01:01:01.
  int hours = seconds / 3600 % 24;
  int minutes = seconds / 60 % 60;
  int rest = seconds % 60;
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
}

}  // namespace framework
