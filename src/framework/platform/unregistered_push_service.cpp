/*
 * Init drops the id and both handlers after writing its log line, so a caller's handlers are never
 * kept or called.
 */
#include "framework/platform/unregistered_push_service.h"

#include "engine/services/log.h"

namespace framework {

void UnregisteredPushService::Init(const std::string& /*appId*/, std::function<void(const PushNotification&)>,
                                   std::function<void(const PushOpened&)>) {
  engine::Log::Info("PushService",
                    "no push service on this machine: this device is not registered for notifications");
}

}  // namespace framework
