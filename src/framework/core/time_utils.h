#pragma once
// Time stamps and durations as the views show them. Thread-safe.
#include <cstdint>
#include <string>

#include "framework/core/utils.h"

namespace framework {

class Utils::TimeUtils {
 public:
  // Whole milliseconds since 1970-01-01 00:00:00 UTC, from the wall clock
  // (which a test pins).
  static int64_t GetCurrentUnixTimestampMillis();
  // "hh:mm:ss" with two digits each; hh is the hour within the day, whole
  // days are dropped (90000 gives "01:00:00"). A negative duration gives
  // negative fields.
  static std::string GetTimeInString_HHMMSS(int seconds);
};

}  // namespace framework
