#pragma once
// The channels of the broadcast bus: connection states go on NETWORK, room
// events and other application news on APP.
#include <cstdint>

namespace framework {

enum class MessageCode : std::int32_t { NETWORK = 0, APP = 1 };

}  // namespace framework
