/*
 * Turns a screen's text name into its id by trying each id's EnumText in turn; matching is exact,
 * so "vip" finds nothing.
 */
#include "framework/core/e_screen_name.h"

namespace framework {

std::optional<EScreenName> ParseScreenName(std::string_view text) {
  // The ids must stay contiguous from MAIN_LOBBY to VIP, because the loop steps through the raw
  // numbers.
  for (auto id = static_cast<std::int32_t>(EScreenName::MAIN_LOBBY);
       id <= static_cast<std::int32_t>(EScreenName::VIP); ++id)
    if (EnumText(static_cast<EScreenName>(id)) == text) return static_cast<EScreenName>(id);
  return std::nullopt;
}

}  // namespace framework
