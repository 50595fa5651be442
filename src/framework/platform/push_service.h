#pragma once
// What the game needs of a push-notification service: start it under the
// game's application id, hear notifications that arrive and that the player
// opens, and watch the permission and subscription states. OneSignalManager
// drives it; the game sets one back end at start (SetCurrent). The default is
// UnregisteredPushService, which registers nothing. Handlers run on the main
// thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace framework {

struct PushNotification {
  std::string body;
  std::string displayType;                    // the service's name for how it was shown
  std::optional<std::string> additionalData;  // JSON text; none without data
};

struct PushOpened {
  PushNotification notification;
  std::optional<std::string> actionId;  // the button pressed; none for a tap on the body
};

struct PushSubscriptionChange {
  std::string text;  // the whole change, as the service writes it
  std::string toUserId;
  bool toSubscribed = false;
};

struct PushPermissionChange {
  std::string fromStatus, toStatus;
};

struct PushEmailChange {
  std::string fromUserId, fromAddress, toUserId, toAddress;
};

class PushService {
 public:
  enum class LogLevel { None, Fatal, Error, Warn, Info, Debug, Verbose };
  enum class InFocusDisplay { None, InAppAlert, Notification };

  virtual ~PushService() = default;

  virtual void SetLogLevel(LogLevel log, LogLevel alert) = 0;
  virtual void SetRequiresUserPrivacyConsent(bool required) = 0;
  // Starts the service under `appId` with the two handlers.
  virtual void Init(const std::string& appId, std::function<void(const PushNotification&)> received,
                    std::function<void(const PushOpened&)> opened) = 0;
  virtual void SetInFocusDisplaying(InFocusDisplay display) = 0;
  virtual void AddPermissionObserver(std::function<void(const PushPermissionChange&)> observer) = 0;
  virtual void AddSubscriptionObserver(std::function<void(const PushSubscriptionChange&)> observer) = 0;
  virtual void AddEmailSubscriptionObserver(std::function<void(const PushEmailChange&)> observer) = 0;
  // Asks for the current states; the answer comes through the observers, if at all.
  virtual void RequestPermissionSubscriptionState() = 0;

  // The back end in use; UnregisteredPushService until one is set.
  static PushService& Current();
  static void SetCurrent(std::unique_ptr<PushService> service);
};

}  // namespace framework
