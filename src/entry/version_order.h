#pragma once
// The order of two application versions such as "1.0.9" and "1.0.10": part
// by part between the dots, as numbers, so that 1.0.10 comes after 1.0.9. A
// part that is not a whole number is compared as text with its counterpart,
// and a version that runs out of parts first comes first ("1.2" < "1.2.1").
#include <string_view>

namespace entry {

// Negative when `a` comes before `b`, 0 when they are the same, positive after.
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace entry
