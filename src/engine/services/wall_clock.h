#pragma once
// The time of day, as opposed to the game's own clock: UTC milliseconds for
// time stamps and the local calendar time for what a player reads. A test or a
// script pins it with Pin(), so that its run repeats exactly. Thread-safe.
#include <cstdint>
#include <optional>

namespace engine {

struct LocalTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int weekday = 4;             // 0 is Sunday
  int utc_offset_seconds = 0;  // local time minus UTC
};

class WallClock {
 public:
  // Whole milliseconds since 1970-01-01 00:00:00 UTC (the fraction cut off).
  static int64_t UtcMilliseconds();
  // Now, in the machine's time zone.
  static LocalTime Local();
  // A given instant in the machine's time zone.
  static LocalTime Local(int64_t utc_milliseconds);
  // Stops the clock at `utc_milliseconds`; nothing (std::nullopt) lets it run again.
  static void Pin(std::optional<int64_t> utc_milliseconds);
};

}  // namespace engine
