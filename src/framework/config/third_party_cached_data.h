#pragma once
// The profile last received from the social-login service. Main thread only.
#include <string>

namespace framework {

struct ThirdPartyCachedData {
  struct FacebookCache {
    static inline bool IsCachingData = false;
    static inline std::string Id;
    static inline std::string Firstname;
    static inline std::string Lastname;
    static inline std::string Avatar;  // address of the profile picture

    // Not caching, and the four texts empty.
    static void ClearCacheInfo();
  };
};

}  // namespace framework
