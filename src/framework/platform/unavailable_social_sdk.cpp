/*
 * Answers sign-ins, queries, invitations and shares with one fixed error, ignoring what was asked.
 * These replies go through Answer, which posts them to the main-thread queue instead of calling
 * back directly. Init posts its callback the same way and sets the flag that lets ReportActivation
 * call ActivateApp without another Init.
 */
#include "framework/platform/unavailable_social_sdk.h"

#include <fmt/ranges.h>

#include "engine/services/log.h"
#include "engine/services/main_thread_queue.h"

namespace Vantor::Utilities::Facebook {
namespace {

constexpr std::string_view kTag = "SocialSdk";

// Answers arrive later, on the main thread, as a real service's would.
template <typename Result>
void Answer(std::function<void(const Result&)> on_done, Result result) {
  if (!on_done) return;
  // Both values are moved into the task, since the caller's arguments are gone by the time it
  // runs.
  engine::MainThreadQueue::Post(
      [on_done = std::move(on_done), result = std::move(result)] { on_done(result); });
}

}  // namespace

void UnavailableSocialSdk::Init(std::function<void()> on_done, std::function<void(bool)> /*on_shown*/) {
  // Set at once, not with the posted callback, so IsInitialized() is already true when Init
  // returns.
  initialized_ = true;
  engine::Log::Info(kTag, "no social service on this machine: sign-in and sharing are not available");
  if (on_done) engine::MainThreadQueue::Post(std::move(on_done));
}

void UnavailableSocialSdk::ActivateApp() { engine::Log::Info(kTag, "app activated"); }

void UnavailableSocialSdk::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                                    std::function<void(const DialogResult&)> on_done) {
  // Cancelled stays false, so the caller sees a failure and not a player who backed out.
  Answer(std::move(on_done), DialogResult{kError, false, {}});
}

void UnavailableSocialSdk::API(const std::string& /*query*/, HttpMethod /*method*/,
                               std::function<void(const GraphResult&)> on_done) {
  Answer(std::move(on_done), GraphResult{kError, {}});
}

void UnavailableSocialSdk::Request(const AppRequest& /*request*/,
                                   std::function<void(const DialogResult&)> on_done) {
  Answer(std::move(on_done), DialogResult{kError, false, {}});
}

void UnavailableSocialSdk::Share(const FeedShare& /*share*/,
                                 std::function<void(const DialogResult&)> on_done) {
  Answer(std::move(on_done), DialogResult{kError, false, {}});
}

void UnavailableSocialSdk::LogAppEvent(const std::string& name,
                                       const std::map<std::string, std::string>& parameters) {
  // The map is formatted whole, which needs fmt/ranges.h.
  engine::Log::Info(kTag, "app event {} {}", name, parameters);
}

}  // namespace Vantor::Utilities::Facebook
