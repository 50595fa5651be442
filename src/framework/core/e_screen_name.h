#pragma once
// The ids of the lobby's full-screen panels, each carried by its BaseScreen
// and known to the screen manager. In a layout a panel names its id as text:
// <component type="ShopScreen" screenName="SHOP_PANEL"/>.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/enum_text.h"

namespace framework {

enum class EScreenName : std::int32_t {
  MAIN_LOBBY = 0,
  SHOP_PANEL = 1,
  EQUIPMENT_PANEL = 2,
  INVENTORY_PANEL = 3,
  LEADERBOARD_PANEL = 4,
  INROOM_WAITING_PANEL = 5,
  PROFILE = 6,
  CHALLENGE_LIST_ROOM = 7,
  HELP_PANEL = 8,
  FRIEND_PANEL = 9,
  SEND_GEMS = 10,
  CHAT = 11,
  HEROES_PANEL = 12,
  ARCANA_PANEL = 13,
  TREASURE_PANEL = 14,
  PET = 15,
  GUILD = 16,
  DUNGEON = 17,
  VIP = 18,
};

// EnumText(name): the enumerator's name ("VIP"), or the number for any other value.
QC_ENUM_TEXT(EScreenName, MAIN_LOBBY, SHOP_PANEL, EQUIPMENT_PANEL, INVENTORY_PANEL, LEADERBOARD_PANEL,
             INROOM_WAITING_PANEL, PROFILE, CHALLENGE_LIST_ROOM, HELP_PANEL, FRIEND_PANEL, SEND_GEMS, CHAT,
             HEROES_PANEL, ARCANA_PANEL, TREASURE_PANEL, PET, GUILD, DUNGEON, VIP)

// The id of a name, or nothing.
std::optional<EScreenName> ParseScreenName(std::string_view text);

}  // namespace framework
