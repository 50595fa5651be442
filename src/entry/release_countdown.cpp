/*
 * Turns the announced release date into an instant and a number of remaining seconds into the
 * countdown's text. Both functions are free of shared state; parsing reports bad input as nullopt
 * and does not throw for it.
 */
#include "entry/release_countdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace entry {
namespace {

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

std::optional<std::int64_t> ParseReleaseDate(std::string_view text) {
  std::string date(text);
  while (!date.empty() && date.back() == ' ') date.pop_back();
  bool utc = !date.empty() && (date.back() == 'Z' || date.back() == 'z');
  if (utc) date.pop_back();
  std::replace(date.begin(), date.end(), 'T', ' ');
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  // The four layouts are tried in turn. %n stores how many characters were read and does not count
  // in sscanf's result, hence 6 or 5. The layouts without seconds first set second back to 0.
  bool read =
      std::sscanf(date.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                  &used) == 6 ||
      (second = 0,
       std::sscanf(date.c_str(), "%4d-%2d-%2d %2d:%2d%n", &year, &month, &day, &hour, &minute, &used) == 5) ||
      std::sscanf(date.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second,
                  &used) == 6 ||
      (second = 0,
       std::sscanf(date.c_str(), "%2d/%2d/%4d %2d:%2d%n", &month, &day, &year, &hour, &minute, &used) == 5);
  // Text left over after a match is refused: "2024-05-06 07:08:09+07" matches 19 characters of 22.
  if (!read || static_cast<std::size_t>(used) != date.size()) return std::nullopt;
  if (!InRange(year, 1970, 9999) || !InRange(month, 1, 12) || !InRange(day, 1, 31) || !InRange(hour, 0, 23) ||
      !InRange(minute, 0, 59) || !InRange(second, 0, 59)) {
    return std::nullopt;
  }
  std::tm parts{};
  // std::tm counts years from 1900 and months from 0.
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving time applies.
  parts.tm_isdst = -1;
  std::time_t seconds = utc ? timegm(&parts) : std::mktime(&parts);
  // A day past the month's end (31 April) rolls over: not a date.
  if (seconds == static_cast<std::time_t>(-1) || parts.tm_mday != day) return std::nullopt;
  return static_cast<std::int64_t>(seconds) * 1000;
}

// Days are not wrapped, the smaller units are: 93784 gives 01, 02, 03 and 04. A negative count
// shows as zeros.
std::string CountdownText(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  return fmt::format("{:02} NGÀY {:02} Giờ {:02} Phút {:02} Giây", seconds / 86400, seconds / 3600 % 24,
                     seconds / 60 % 60, seconds % 60);
}

}  // namespace entry
