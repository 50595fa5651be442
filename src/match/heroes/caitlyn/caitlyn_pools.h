#pragma once
// Caitlyn's pool in the match scene: her shot, the one template that is
// both her rocket and her healing ward, the shot's flash, both impacts and
// the rocket's range arrow (`prefabs/pools/caitlyn.xml`).
#include <string_view>

#include "match/heroes/common/hero_pool.h"

namespace Ravok::Controller {

class CaitlynPools : public HeroPool<CaitlynPools> {
 public:
  QC_COMPONENT(CaitlynPools)
};

// Her poses and timings, the same on every screen (the wind-up plays on
// the base track for the player, on the overlay for the others).
struct CaitlynCast {
  static constexpr double kRocketRecovery = 0.3;  // seconds from the rocket to the controls
  static constexpr double kWardDelay = 0.5;       // seconds from the call to the ward
  static constexpr std::string_view kChargeA = "skill02a";
  static constexpr std::string_view kHoldA = "skill02b";  // looping until the rocket goes
  static constexpr std::string_view kShotA = "skill02c";
  static constexpr std::string_view kCallB = "skill03";  // calling the ward down
};

}  // namespace Ravok::Controller
