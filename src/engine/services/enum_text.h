#pragma once
// Enumeration names as text, for logs and dumps. After an enumeration, in its
// namespace:
//
//   enum class Phase { Waiting, Playing, Ended };
//   QC_ENUM_TEXT(Phase, Waiting, Playing, Ended)
//
// gives EnumText(Phase::Playing) == "Playing". A value the list leaves out
// reads as its number.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The name at the value's place in `values` among the comma-separated `names`.
std::string EnumTextOf(long long value, std::span<const long long> values, std::string_view names);

}  // namespace engine

// NOLINTBEGIN(bugprone-macro-parentheses)
#define QC_ENUM_TEXT(Enum, ...)                                                                        \
  inline std::string EnumText(Enum value) {                                                            \
    using enum Enum;                                                                                   \
    static constexpr Enum kNamed[] = {__VA_ARGS__};                                                    \
    static const auto kNumbers = [] {                                                                  \
      std::array<long long, std::size(kNamed)> numbers{};                                              \
      for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<long long>(kNamed[i]); \
      return numbers;                                                                                  \
    }();                                                                                               \
    return ::engine::EnumTextOf(static_cast<long long>(value), kNumbers, #__VA_ARGS__);                \
  }
// NOLINTEND(bugprone-macro-parentheses)
