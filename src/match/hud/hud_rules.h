#pragma once
// The arithmetic of the match HUD and its end screen, apart from any scene so
// that it can be checked directly: bar fractions, clock texts, the order of
// the player cards, the text and colour of a damage number and the rank
// names of the results.
#include <cstdint>
#include <string>
#include <vector>

namespace Ravok::Controller::HudRules {

// part / whole clamped to 0..1; 0 when the whole is 0 or either is not a
// number (the server may send a zero maximum).
float Fraction(float part, float whole);

// Two two-digit numbers joined by a colon: minutes and seconds of the whole
// seconds given ("01:35" for 95.5). Negative times read "00:00".
std::string MinutesSeconds(double seconds);

// What the clock shows at `seconds_left`, with `blink_phase` the seconds
// into the current one-second blink (only used at 30 s or less).
struct ClockFace {
  std::string text;
  bool red = false;
};
ClockFace ClockAt(double seconds_left, double blink_phase);
inline constexpr double kBlinkFromSeconds = 30;

// The order the cards show: indexes into `flags` (listed in the order the
// cards were made), highest count first, equal counts in making order.
std::vector<std::size_t> CardOrder(const std::vector<std::int32_t>& flags);

// A floating damage number: an enemy's change reads as the number in gray; an
// ally's gain reads "+n" in green and its loss "-n" in red.
struct DamageLook {
  enum class Tint { Gray, Green, Red };
  std::string text;
  Tint tint = Tint::Gray;
};
DamageLook DamageText(bool ally, float amount);

// The name of a rank tier, 0 "Bronze 3" to 15 "Challengy"; empty above.
std::string RankName(std::uint8_t rank);

}  // namespace Ravok::Controller::HudRules
