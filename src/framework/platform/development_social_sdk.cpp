/*
 * Imitates a signed-in social service with two flags and fixed texts. State changes at once inside
 * the call, while the callbacks are posted to the main thread queue and run later, so callers meet
 * the same order of events as with replies that take time. Queries and tokens depend on the
 * sign-in flag; invitations and shares do not look at it.
 */
#include "framework/platform/development_social_sdk.h"

#include <fmt/ranges.h>

#include "engine/services/log.h"
#include "engine/services/main_thread_queue.h"

namespace Vantor::Utilities::Facebook {
namespace {

constexpr std::string_view kTag = "SocialSdk";
// Has the shape of a graph friend list, with the picture address nested under picture and data,
// because that is the path by which FacebookHelper reads it.
constexpr const char* kFriends =
    R"({"data":[{"id":"100000000000002","name":"Test Friend One","picture":{"data":{"url":""}}},)"
    R"({"id":"100000000000003","name":"Test Friend Two","picture":{"data":{"url":""}}}]})";

// Takes the result by value and moves it into the posted job, so it outlives the caller's local
// variables.
template <typename Result>
void Answer(std::function<void(const Result&)> on_done, Result result) {
  // With no callback nothing is posted; calling an empty std::function later would throw.
  if (!on_done) return;
  engine::MainThreadQueue::Post(
      [on_done = std::move(on_done), result = std::move(result)] { on_done(result); });
}

}  // namespace

void DevelopmentSocialSdk::Init(std::function<void()> on_done, std::function<void(bool)> /*on_shown*/) {
  // Set before on_done is posted, so IsInitialized is already true when the callback runs. The
  // on_shown callback is never called here.
  initialized_ = true;
  engine::Log::Warning(kTag, "development social back end: every reply is canned");
  if (on_done) engine::MainThreadQueue::Post(std::move(on_done));
}

void DevelopmentSocialSdk::ActivateApp() { engine::Log::Info(kTag, "development back end: app activated"); }

void DevelopmentSocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                    std::function<void(const DialogResult&)> on_done) {
  // Sign-in does not require Init to have run, and whatever permissions are asked for, the canned
  // grant stays the same.
  logged_in_ = true;
  engine::Log::Info(kTag, "development back end: signed in with {}", permissions);
  Answer(std::move(on_done), DialogResult{{}, false, R"({"development":true})"});
}

// Failures are reported through the Error of the result and not thrown, so the caller's callback
// runs for them too.
void DevelopmentSocialSdk::API(const std::string& query, HttpMethod method,
                               std::function<void(const GraphResult&)> on_done) {
  GraphResult result;
  // The order of the tests matters. Sign-in comes first, and DELETE is answered before the query
  // is looked at, so deleting "/me/permissions" succeeds instead of listing. The profile matches
  // only "/me" itself or "/me?", since a plain prefix test would also take "/me/friends". Any
  // method other than DELETE is answered as a read.
  if (!logged_in_)
    result.Error = "not signed in";
  else if (method == HttpMethod::DELETE)
    result.RawResult = R"({"success":true})";
  else if (query == "/me" || query.starts_with("/me?"))
    result.RawResult = fmt::format(R"({{"id":"{}","name":"Test Player"}})", kUserId);
  else if (query == "/me/permissions")
    result.RawResult = R"({"data":[{"permission":"public_profile","status":"granted"}]})";
  else if (query.starts_with("/me/friends") || query.starts_with("/me/invitable_friends"))
    result.RawResult = kFriends;
  else
    result.Error = "no canned reply for " + query;
  engine::Log::Info(kTag, "development back end: canned reply to {}", query);
  Answer(std::move(on_done), result);
}

void DevelopmentSocialSdk::Request(const AppRequest& request,
                                   std::function<void(const DialogResult&)> on_done) {
  engine::Log::Info(kTag, "development back end: invitation '{}' not sent", request.message);
  // The callback still runs, with kNotSent in its result, so the caller's failure path can be
  // tried out.
  Answer(std::move(on_done), DialogResult{kNotSent, false, {}});
}

void DevelopmentSocialSdk::Share(const FeedShare& share, std::function<void(const DialogResult&)> on_done) {
  engine::Log::Info(kTag, "development back end: share of '{}' not posted", share.link);
  Answer(std::move(on_done), DialogResult{kNotSent, false, {}});
}

std::optional<std::string> DevelopmentSocialSdk::AccessToken() const {
  if (!logged_in_) return std::nullopt;
  // The same text after each sign-in; LogOut makes the result empty again.
  return std::string(kToken);
}

void DevelopmentSocialSdk::LogAppEvent(const std::string& name,
                                       const std::map<std::string, std::string>& parameters) {
  engine::Log::Info(kTag, "development back end: app event {} {}", name, parameters);
}

}  // namespace Vantor::Utilities::Facebook
