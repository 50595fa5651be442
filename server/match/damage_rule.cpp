#include "server/match/damage_rule.h"

#include <algorithm>
#include <cmath>

namespace server::match {

std::int32_t HitDamage(float damage, float defence, std::int32_t reduction_percent) {
  if (!(damage > 0) || !std::isfinite(damage)) return 0;
  double value = static_cast<double>(damage) * damage / (std::max(0.0f, defence) + damage);
  // The reduction's share as one product, so that a half stays exactly a half.
  value = value * (100 - std::clamp(reduction_percent, 0, 100)) / 100;
  return static_cast<std::int32_t>(std::nearbyint(value));  // the default rounding: halves to even
}

std::int32_t Heal(std::int32_t hp, std::int32_t amount, std::int32_t full) {
  if (amount <= 0) return hp;
  return std::min(full, hp + amount);
}

}  // namespace server::match
