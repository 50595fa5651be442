#pragma once
// What the sign-in forms do with typed text.
#include <cstddef>
#include <string>
#include <string_view>

namespace entry {

// Without blanks (spaces, tabs, line ends) at either end.
std::string Trim(std::string_view text);
// Characters, not bytes, of UTF-8 text.
std::size_t CharacterCount(std::string_view text);

}  // namespace entry
