#pragma once
// The pre-release countdown's arithmetic: the release date the server
// announces, and the text shown while it is ahead.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace entry {

// "YYYY-MM-DD HH:MM[:SS]" (a "T" may stand for the blank) or
// "MM/DD/YYYY HH:MM[:SS]", in UTC when it ends in "Z" and in the machine's
// time zone otherwise; the instant in UTC milliseconds, or nothing for any
// other text.
std::optional<std::int64_t> ParseReleaseDate(std::string_view text);

// The days, hours, minutes and seconds of `seconds` (0 or more), each of at
// least two digits, in the countdown's own wording.
std::string CountdownText(std::int64_t seconds);

}  // namespace entry
