#pragma once
// The client settings the server sends in its answer to the session
// handshake: newest version, links, fees, prices and the feature switches.
// Each handshake answer without an error replaces them. Main thread only.
#include <cstdint>
#include <string>

namespace framework {

class ServerDataConfig {
 public:
  // Bit numbers in OnOffFunction.
  enum class EFuncion : int32_t {
    FACEBOOK = 0,
    SHOP = 1,
    GUILD = 2,
    PET = 3,
    ARCANA = 4,
    PRECIOUS = 5,
    DUNGEON = 6
  };

  static inline std::string LatestVersion;
  static inline std::string BundleUrl;  // the downloadable content bundle
  static inline int64_t RubyChangeNickname = 0;
  static inline float FeeGiveItem = 0;
  static inline int32_t OnOffFunction = 0;
  static inline std::string RateAndroidUrl;
  static inline std::string RateAppStoreUrl;
  static inline std::string RateFacebookUrl;
  static inline std::string FanpageFacebookUrl;
  static inline std::string DateTimeRelease;  // the coming-soon countdown's end
  static inline std::string EventUrl;
  static inline float FeeSellWeapon = 0;
  static inline float FeeGiveCash = 0;
  static inline float FeeOtp = 0;
  static inline int32_t MinLevelFriend = 0;  // level from which the friend features open

  // True when the feature's bit is set in OnOffFunction.
  static bool CheckAvaiableFunction(EFuncion function);
  // Empties the texts and zeroes the price, the switches and the level; the
  // three other fees stay.
  static void ClearConfigInfo();
};

}  // namespace framework
