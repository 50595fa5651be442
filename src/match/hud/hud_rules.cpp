/*
 * Pure functions that turn match values into what the HUD and the result screen show. They keep no
 * state and depend only on their arguments, so they can be called in any order; ClockAt builds its
 * text with MinutesSeconds.
 */
#include "match/hud/hud_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace Ravok::Controller::HudRules {

float Fraction(float part, float whole) {
  if (whole == 0 || !std::isfinite(part) || !std::isfinite(whole)) return 0;
  return std::clamp(part / whole, 0.0F, 1.0F);
}

std::string MinutesSeconds(double seconds) {
  // The finite test comes before the cast because converting NaN or infinity to an integer is
  // undefined. 95.5 becomes 95, then 1 minute and 35 seconds.
  const auto whole = static_cast<std::int64_t>(std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0);
  const std::int64_t minutes = whole / 60;
  // Minutes do not roll over into hours: 3600 seconds reads "60:00".
  return fmt::format("{:02}:{:02}", minutes, whole - 60 * minutes);
}

// Exactly 30 seconds is already red, as the comparison is strict. A blink phase of 0.2 shows the
// text and 0.7 an empty one.
ClockFace ClockAt(double seconds_left, double blink_phase) {
  if (seconds_left > kBlinkFromSeconds) return {MinutesSeconds(seconds_left), false};
  if (blink_phase < 0.5) return {MinutesSeconds(seconds_left), true};
  return {"", true};
}

std::vector<std::size_t> CardOrder(const std::vector<std::int32_t>& flags) {
  std::vector<std::size_t> order(flags.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The stable sort keeps equal counts in making order: flags {1, 3, 1} give {1, 0, 2}.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return flags[a] > flags[b]; });
  return order;
}

DamageLook DamageText(bool ally, float amount) {
  if (!ally) return {fmt::format("{}", amount), DamageLook::Tint::Gray};
  if (amount > 0) return {fmt::format("+{}", amount), DamageLook::Tint::Green};
  return {fmt::format("{}", amount), DamageLook::Tint::Red};
}

std::string RankName(std::uint8_t rank) {
  static constexpr std::array<const char*, 16> kNames = {
      "Bronze 3", "Bronze 2",  "Bronze 1",  "Silver 3",  "Silver 2",  "Silver 1",  "Gold 3",    "Gold 2",
      "Gold 1",   "Platium 3", "Platium 2", "Platium 1", "Diamond 3", "Diamond 2", "Diamond 1", "Challengy"};
  // The bound check keeps a rank of 16 or more from reading past the table.
  return rank < kNames.size() ? kNames[rank] : "";
}

}  // namespace Ravok::Controller::HudRules
