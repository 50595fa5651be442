#pragma once
// How much a hit takes off a hero: the match's one damage model. A hit of d
// against defence D takes d * d / (D + d), so defence matters most against
// weak hits; the hero's damage reduction (percent) then takes its share, and
// the result is rounded to a whole hit point, halves to the even neighbour.
// A hit of 0 or less does nothing: heals go through Heal.
#include <cstdint>

namespace server::match {

std::int32_t HitDamage(float damage, float defence, std::int32_t reduction_percent);

// Hit points after a heal of `amount`, never above the full bar.
std::int32_t Heal(std::int32_t hp, std::int32_t amount, std::int32_t full);

}  // namespace server::match
