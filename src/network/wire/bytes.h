#pragma once
// A record body and a read-only view of one.
#include <cstdint>
#include <span>
#include <vector>

namespace wire {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

}  // namespace wire
