#pragma once
// Ezreal's pool in the match scene: his bolts, their flashes and impacts
// and the range arrow both his skills show (`prefabs/pools/ezreal.xml`).
#include <string_view>

#include "match/heroes/common/hero_pool.h"

namespace Ravok::Controller {

class EzrealPools : public HeroPool<EzrealPools> {
 public:
  QC_COMPONENT(EzrealPools)
};

// His poses on the overlay track, the same on every screen.
struct EzrealPoses {
  static constexpr std::string_view kChargeA = "skill_02a";  // skill A's wind-up
  static constexpr std::string_view kHoldA = "skill_02b";    // then held, looping
  static constexpr std::string_view kShotA = "skill_02c";
  static constexpr std::string_view kChargeB = "skill_03a";  // held where it ends
  static constexpr std::string_view kShotB = "skill_03c";
};

}  // namespace Ravok::Controller
