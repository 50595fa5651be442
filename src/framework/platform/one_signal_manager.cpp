/*
 * Connects the game to the current push service and turns what it reports into log lines and the
 * shared extraMessage text. Awake settles which copy is the manager before Start touches the
 * service. The handlers and observers are static functions or lambdas without captures, so the
 * service can call them whether or not the component still exists.
 */
#include "framework/platform/one_signal_manager.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "framework/config/deployment_settings.h"

namespace framework {
namespace {

constexpr std::string_view kTag = "OneSignalManager";

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

OneSignalManager::OneSignalManager() : APP_ID(DeploymentSettings::Game().PushApplicationId()) {}

// The constructor has already put the deployment's id in APP_ID, which remains when the layout
// gives none.
void OneSignalManager::Bind(engine::Binder& binder) { binder.Field("app-id", APP_ID); }

void OneSignalManager::Awake() {
  // A second copy leaves here before it can take over instance_ or be kept across scenes.
  if (instance_ && instance_.Get() != this) {
    GetNode().DestroyNow();
    return;
  }
  instance_ = this;
  GetNode().KeepAcrossScenes();
}

void OneSignalManager::OnDestroy() {
  // Only its own entry: a copy that destroys itself must not make the next
  // copy start the service a second time.
  if (instance_.Get() == this) instance_.Reset();
}

void OneSignalManager::Start() {
  // The text is static, so without this a line from an earlier manager would still be there.
  extraMessage.reset();
  PushService& push = PushService::Current();
  push.SetLogLevel(PushService::LogLevel::Verbose, PushService::LogLevel::None);
  // Set before Init, so the service already knows the consent rule when it starts.
  push.SetRequiresUserPrivacyConsent(requiresUserPrivacyConsent);
  push.Init(APP_ID, &OneSignalManager::HandleNotificationReceived,
            &OneSignalManager::HandleNotificationOpened);
  push.SetInFocusDisplaying(PushService::InFocusDisplay::Notification);
  push.AddPermissionObserver([](const PushPermissionChange& change) {
    engine::Log::Info(kTag, "PERMISSION stateChanges.from.status: {}", change.fromStatus);
    engine::Log::Info(kTag, "PERMISSION stateChanges.to.status: {}", change.toStatus);
  });
  push.AddSubscriptionObserver([](const PushSubscriptionChange& change) {
    engine::Log::Info(kTag, "SUBSCRIPTION stateChanges: {}", change.text);
    engine::Log::Info(kTag, "SUBSCRIPTION stateChanges.to.userId: {}", change.toUserId);
    engine::Log::Info(kTag, "SUBSCRIPTION stateChanges.to.subscribed: {}", TrueFalse(change.toSubscribed));
  });
  push.AddEmailSubscriptionObserver([](const PushEmailChange& change) {
    engine::Log::Info(kTag, "EMAIL stateChanges.from.status: {}, {}", change.fromUserId, change.fromAddress);
    engine::Log::Info(kTag, "EMAIL stateChanges.to.status: {}, {}", change.toUserId, change.toAddress);
  });
  // Asked last, once the observers that carry the answer are in place.
  push.RequestPermissionSubscriptionState();
}

void OneSignalManager::HandleNotificationReceived(const PushNotification& notification) {
  engine::Log::Info(kTag, "GameControllerExample:HandleNotificationReceived: {}", notification.body);
  engine::Log::Info(kTag, "displayType: {}", notification.displayType);
  // Each event overwrites the text, so only the latest can be read.
  extraMessage = "Notification received with text: " + notification.body;
  if (notification.additionalData)
    engine::Log::Info(kTag, "[HandleNotificationReceived] message {}, additionalData: {}", notification.body,
                      *notification.additionalData);
  else
    engine::Log::Info(kTag, "[HandleNotificationReceived] Additional Data == null");
}

void OneSignalManager::HandleNotificationOpened(const PushOpened& opened) {
  const PushNotification& notification = opened.notification;
  engine::Log::Info(kTag, "GameControllerExample:HandleNotificationOpened: {}", notification.body);
  extraMessage = "Notification opened with text: " + notification.body;
  if (notification.additionalData)
    engine::Log::Info(kTag, "[HandleNotificationOpened] message {}, additionalData: {}", notification.body,
                      *notification.additionalData);
  else
    engine::Log::Info(kTag, "[HandleNotificationOpened] Additional Data == null");
  // Done last so that a button press replaces the line set above: an actionId of "reply" leaves
  // "Pressed ButtonId: reply", while a tap on the body keeps the opened text.
  if (opened.actionId) extraMessage = "Pressed ButtonId: " + *opened.actionId;
}

}  // namespace framework
