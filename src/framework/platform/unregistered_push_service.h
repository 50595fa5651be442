#pragma once
// The push back end of a machine without the push service: it accepts every
// call, registers nothing and never delivers a notification or a state
// change. One log line says so when it is started.
#include "framework/platform/push_service.h"

namespace framework {

class UnregisteredPushService : public PushService {
 public:
  void SetLogLevel(LogLevel, LogLevel) override {}
  void SetRequiresUserPrivacyConsent(bool) override {}
  void Init(const std::string& appId, std::function<void(const PushNotification&)> received,
            std::function<void(const PushOpened&)> opened) override;
  void SetInFocusDisplaying(InFocusDisplay) override {}
  void AddPermissionObserver(std::function<void(const PushPermissionChange&)>) override {}
  void AddSubscriptionObserver(std::function<void(const PushSubscriptionChange&)>) override {}
  void AddEmailSubscriptionObserver(std::function<void(const PushEmailChange&)>) override {}
  void RequestPermissionSubscriptionState() override {}
};

}  // namespace framework
