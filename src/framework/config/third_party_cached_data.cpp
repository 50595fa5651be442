/*
 * Clears the one process-wide profile in place, the flag first and then its texts.
 */
#include "framework/config/third_party_cached_data.h"

namespace framework {

void ThirdPartyCachedData::FacebookCache::ClearCacheInfo() {
  IsCachingData = false;
  Id.clear();
  Firstname.clear();
  Lastname.clear();
  Avatar.clear();
}

}  // namespace framework
