#pragma once
// Starts the push-notification service (PushService::Current()) once, when
// the game starts, under the application id `APP_ID` (layout field `app-id`,
// from the deployment settings), and listens to it for the rest of the run:
// notifications in front show as system notifications, and every
// notification, permission and subscription change is logged. extraMessage
// keeps a line on the last notification event. One manager for the run: a
// later copy destroys its node when it wakes.
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "framework/platform/push_service.h"

namespace framework {

class OneSignalManager : public engine::Component {
 public:
  QC_COMPONENT(OneSignalManager)

  static OneSignalManager* Instance() { return instance_.Get(); }
  // None until the first notification event after start.
  static inline std::optional<std::string> extraMessage;
  static inline bool requiresUserPrivacyConsent = false;

  OneSignalManager();

  void Bind(engine::Binder& binder) override;

  // The deployment's push application id unless the layout names another.
  std::string APP_ID;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static void HandleNotificationReceived(const PushNotification& notification);
  static void HandleNotificationOpened(const PushOpened& opened);
  static inline engine::Handle<OneSignalManager> instance_;
};

}  // namespace framework
