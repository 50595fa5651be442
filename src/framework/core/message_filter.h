#pragma once
// A bus address written as two texts, the channel and the type; two filters
// are equal when both texts are (byte for byte).
#include <string>

namespace framework {

struct MessageFilter {
  MessageFilter() = default;
  MessageFilter(std::string code, std::string type) : Code(std::move(code)), Type(std::move(type)) {}

  bool Equals(const MessageFilter& other) const { return Code == other.Code && Type == other.Type; }

  std::string Code;
  std::string Type;
};

}  // namespace framework
