#include "framework/core/e_screen_name.h"

#include <array>
#include <utility>

namespace framework {
namespace {

constexpr std::array<std::pair<EScreenName, std::string_view>, 19> kNames{{
    {EScreenName::MAIN_LOBBY, "MAIN_LOBBY"},
    {EScreenName::SHOP_PANEL, "SHOP_PANEL"},
    {EScreenName::EQUIPMENT_PANEL, "EQUIPMENT_PANEL"},
    {EScreenName::INVENTORY_PANEL, "INVENTORY_PANEL"},
    {EScreenName::LEADERBOARD_PANEL, "LEADERBOARD_PANEL"},
    {EScreenName::INROOM_WAITING_PANEL, "INROOM_WAITING_PANEL"},
    {EScreenName::PROFILE, "PROFILE"},
    {EScreenName::CHALLENGE_LIST_ROOM, "CHALLENGE_LIST_ROOM"},
    {EScreenName::HELP_PANEL, "HELP_PANEL"},
    {EScreenName::FRIEND_PANEL, "FRIEND_PANEL"},
    {EScreenName::SEND_GEMS, "SEND_GEMS"},
    {EScreenName::CHAT, "CHAT"},
    {EScreenName::HEROES_PANEL, "HEROES_PANEL"},
    {EScreenName::ARCANA_PANEL, "ARCANA_PANEL"},
    {EScreenName::TREASURE_PANEL, "TREASURE_PANEL"},
    {EScreenName::PET, "PET"},
    {EScreenName::GUILD, "GUILD"},
    {EScreenName::DUNGEON, "DUNGEON"},
    {EScreenName::VIP, "VIP"},
}};

}  // namespace

std::string ScreenNameText(EScreenName name) {
  for (const auto& [id, text] : kNames)
    if (id == name) return std::string(text);
  return std::to_string(static_cast<std::int32_t>(name));
}

std::optional<EScreenName> ParseScreenName(std::string_view text) {
  for (const auto& [id, name] : kNames)
    if (name == text) return id;
  return std::nullopt;
}

}  // namespace framework
