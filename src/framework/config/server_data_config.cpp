#include "framework/config/server_data_config.h"

namespace framework {

bool ServerDataConfig::CheckAvaiableFunction(EFuncion function) {
  auto bit = static_cast<int32_t>(function);
  // A bit number outside the word (a value from the wire) is a feature that is off.
  if (bit < 0 || bit > 31) return false;
  return (static_cast<uint32_t>(OnOffFunction) >> bit & 1u) != 0;
}

void ServerDataConfig::ClearConfigInfo() {
  LatestVersion.clear();
  BundleUrl.clear();
  RateAndroidUrl.clear();
  RateAppStoreUrl.clear();
  RateFacebookUrl.clear();
  FanpageFacebookUrl.clear();
  DateTimeRelease.clear();
  EventUrl.clear();
  RubyChangeNickname = 0;
  FeeGiveItem = 0;
  OnOffFunction = 0;
  MinLevelFriend = 0;
}

}  // namespace framework
