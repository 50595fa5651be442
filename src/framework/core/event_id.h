#pragma once
// The events of the UI event bus (EventDispatcher).
#include <cstdint>

namespace framework {

enum class EventID : std::int32_t {
  None = 0,
  EVENT_CHANGE_PROFILE_DATA = 1,  // the profile or a balance changed: headers refresh
  EVENT_PLAYER_ON_LAND = 2,
  EVENT_CHANGE_LANGUAGE = 3,
  EVENT_SWITCH_SLOT_ITEM = 4,
  EVENT_CHANGE_SIZE_CAMERA = 5,
  EVENT_RESET_POSITION_PLATFORM = 6,  // the offline map is set up: moving platforms go home
};

}  // namespace framework
