#pragma once
// The session's unread counters and related values, copied from the lobby's
// notification messages. Main thread only, except that callbacks may
// subscribe to and unsubscribe from OnActiveGuidChanged on any thread.
#include <cstdint>
#include <functional>
#include <string>

namespace framework {

class RuntimeCachedData {
 public:
  static inline int16_t UnReadNumberChat = 0;
  static inline int16_t UnReadNumberAnnounceSystem = 0;
  static inline int16_t UnReadNumberAnnouncePerson = 0;
  static inline int16_t UnReadNumberLuckyWheel = 0;
  static inline int16_t UnReadNumberDailyEvent = 0;
  static inline int16_t UnReadNumberEvent = 0;
  static inline int16_t UnReadNumberMission = 0;
  static inline int16_t NumberInviteFriend = 0;
  static inline int16_t UnReadNumberChatFriend = 0;
  static inline std::string WelcomeMessage;
  static inline int32_t TimeToFreeLucky = 0;  // seconds until the next free loot-box spin
  static inline int16_t CanRevFirstCashInMission = 0;
  static inline int16_t EventTaskCanExchange = 0;
  static inline int16_t UnReadNumberMisionDaily = 0;

  // The id of the active guided function.
  static int16_t ActiveGuid();
  // Stores the value, then calls every subscribed callback with it.
  static void SetActiveGuid(int16_t value);

  // Returns the ticket that unsubscribes it.
  static int SubscribeActiveGuidChanged(std::function<void(int16_t)> callback);
  static void UnsubscribeActiveGuidChanged(int ticket);
};

}  // namespace framework
