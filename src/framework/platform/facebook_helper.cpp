/*
 * Gives game code one component, made on first use, in front of the current social back end.
 * Instance creates the node, Awake keeps it across scenes and starts the back end, and the other
 * methods forward requests or turn raw graph replies into simple answers. Replies arrive through
 * callbacks, and the ones built here capture the caller's callback but never the component, so a
 * late reply does not touch it. The JSON is checked for its outer shape before it is read, and a
 * reply of the wrong shape counts as a failure.
 */
#include "framework/platform/facebook_helper.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"

namespace Vantor::Utilities::Facebook {
namespace {

using Json = nlohmann::json;
constexpr std::string_view kTag = "FacebookHelper";

// Looked up at each use, so no reference to a particular back end is kept here.
SocialSdk& Sdk() { return SocialSdk::Current(); }

// The caller's callback in the back end's form: the back end always has one
// to call, and a missing caller's is skipped.
template <typename Result>
std::function<void(const Result&)> Forward(std::function<void(const Result&)> callback) {
  // The callback is moved into the wrapper, which lives as long as the back end holds it. An empty
  // one is tested when the reply comes.
  return [callback = std::move(callback)](const Result& result) {
    if (callback) callback(result);
  };
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The "data" array of a graph reply as friend records, in reply order.
std::vector<FacebookHelper::FacebookInvitableFriend> Friends(const Json& data) {
  // Missing id or name fields become empty strings, so a record is added for an entry even when
  // its fields are incomplete.
  std::vector<FacebookHelper::FacebookInvitableFriend> friends;
  for (const auto& entry : data) {
    FacebookHelper::FacebookInvitableFriend one;
    one.Id = entry.value("id", std::string());
    one.FacebookName = entry.value("name", std::string());
    // Both levels must be objects before the address is read. A friend without a picture keeps the
    // default PictureLink.
    if (auto picture = entry.find("picture"); picture != entry.end() && picture->is_object())
      if (auto inner = picture->find("data"); inner != picture->end() && inner->is_object())
        one.PictureLink = inner->value("url", std::string());
    friends.push_back(std::move(one));
  }
  return friends;
}

}  // namespace

// Creates the component on the first call and returns the same one while instance is set. The
// first call needs an active scene.
FacebookHelper& FacebookHelper::Instance() {
  if (!instance) {
    // Looked up before the new node exists, so that it is never its own holder.
    engine::Node* holder =
        controllersHolder.empty() ? nullptr : engine::Runtime::Current().FindNode(controllersHolder);
    // Needed even when a holder was found: without a scene this throws, and nothing has been
    // created by then.
    engine::Scene* scene = engine::Runtime::Current().ActiveScene();
    if (!scene) throw std::logic_error("no scene for the social wrapper");
    // A holder name that is empty or finds no node falls back to the root of the scene.
    engine::Node& node = (holder ? *holder : scene->Root()).AddChild("FacebookHelper");
    instance = &node.AddComponent<FacebookHelper>();
  }
  return *instance;
}

// The quoted names are the keys under which these fields are set; renaming one breaks the data
// that uses it.
void FacebookHelper::Bind(engine::Binder& binder) {
  binder.Field("feed-link", FeedLink)
      .Field("feed-name", FeedLinkName)
      .Field("feed-caption", FeedLinkCaption)
      .Field("feed-description", FeedLinkDescription)
      .Field("feed-picture", FeedPicture);
}

void FacebookHelper::Awake() {
  // Without this the node would go with its scene, and the instance pointer would outlive it.
  GetNode().KeepAcrossScenes();
  // The back end can be ready before this component exists. Then only the activation is reported,
  // and Init is not run a second time.
  if (Sdk().IsInitialized()) {
    Sdk().ActivateApp();
    return;
  }
  // Activation waits for the end of Init. Neither callback captures anything, so both may run
  // after this component is gone.
  Sdk().Init(
      [] {
        engine::Log::Info(kTag, "FBHelper: SetInit");
        SocialSdk::Current().ActivateApp();
      },
      [](bool shown) { engine::Log::Info(kTag, "FBHelper: game shown {}", TrueFalse(shown)); });
}

void FacebookHelper::OnApplicationPause(bool paused) {
  // Acts on the return to the foreground only; going into the background reports nothing.
  if (!paused) Sdk().ReportActivation();
}

bool FacebookHelper::IsLoggedIn() const { return Sdk().IsLoggedIn(); }
bool FacebookHelper::IsInitialized() const { return Sdk().IsInitialized(); }

// Asks for two permissions and leaves out user_friends, which the defaults of the other overload
// include.
void FacebookHelper::LoginFB(DialogCallback callback) {
  Sdk().LogInWithReadPermissions({"email", "public_profile"}, Forward(std::move(callback)));
}

void FacebookHelper::LoginFB(const std::optional<std::vector<std::string>>& permissions,
                             DialogCallback callback) {
  // The defaults apply only when no list is given. A list that is present but empty is passed on
  // as it is.
  Sdk().LogInWithReadPermissions(
      permissions.value_or(std::vector<std::string>{"email", "public_profile", "user_friends"}),
      Forward(std::move(callback)));
}

void FacebookHelper::API(const std::string& query, HttpMethod method,
                         std::function<void(const GraphResult&)> callback) {
  Sdk().API(query, method, Forward(std::move(callback)));
}

void FacebookHelper::LogoutFB() { Sdk().LogOut(); }

void FacebookHelper::InviteFBFriend(const std::optional<std::string>& message, DialogCallback callback) {
  // The default text replaces a missing message only; an empty message is sent as written. The
  // last two fields are set to empty strings here, whereas the overload with recipients leaves
  // them unset.
  AppRequest request{message.value_or(kDefaultInvitation), {}, std::string(), std::string()};
  Sdk().Request(request, Forward(std::move(callback)));
}

void FacebookHelper::InviteFBFriend(const std::optional<std::string>& message,
                                    const std::vector<std::string>& recipients, DialogCallback callback) {
  AppRequest request{message.value_or(kDefaultInvitation), recipients, std::nullopt, std::nullopt};
  Sdk().Request(request, Forward(std::move(callback)));
}

void FacebookHelper::OpenFBFeedDialog(DialogCallback callback) {
  // The values are matched to the members of FeedShare by position and are all texts, so a swapped
  // pair would still compile. They are read at the time of the call.
  Sdk().Share({FeedLink, FeedLinkName, FeedLinkCaption, FeedLinkDescription, FeedPicture},
              Forward(std::move(callback)));
}

// Answers whether public_profile is granted. An error, a malformed reply and a list without that
// permission all give false.
void FacebookHelper::CheckFriendPermission(std::function<void(bool)> callback) {
  Sdk().API("/me/permissions", HttpMethod::GET, [callback = std::move(callback)](const GraphResult& result) {
    if (!callback) return;
    if (!result.Error.empty()) return callback(false);
    engine::Log::Info(kTag, "Result: {}", result.RawResult);
    // The last argument turns exceptions off: text that is not JSON gives a discarded value, which
    // the test below catches.
    Json reply = Json::parse(result.RawResult, nullptr, false);
    auto data = reply.is_object() ? reply.find("data") : reply.end();
    // The order matters: data may only be dereferenced once it is known not to be the end
    // iterator.
    if (reply.is_discarded() || !reply.is_object() || data == reply.end() || !data->is_array()) {
      engine::Log::Error(kTag, "the permission reply is not a list of permissions");
      return callback(false);
    }
    for (const auto& entry : *data) {
      // Reading a field of an entry that is not an object would throw, so such an entry gets an
      // empty name and is skipped.
      std::string permission = entry.is_object() ? entry.value("permission", std::string()) : std::string();
      engine::Log::Info(kTag, "permissions11111111: {}", permission);
      if (permission != "public_profile") continue;
      std::string status = entry.value("status", std::string());
      engine::Log::Info(kTag, "status11111111111: {}", status);
      // The first public_profile entry decides and ends the search. A status of "granted" gives
      // true and "declined" gives false.
      return callback(status == "granted");
    }
    callback(false);
  });
}

void FacebookHelper::LoadInvitableFriends(FriendsCallback callback) {
  LoadFriends("/me/invitable_friends?limit=5000", "friendInvitableData:: ", std::move(callback));
}

void FacebookHelper::LoadFBFriends(FriendsCallback callback) {
  // The null prefix keeps the raw friend list out of the log, unlike the invitable list above.
  LoadFriends("/me/friends?limit=5000", nullptr, std::move(callback));
}

// Shared by both friend lists. log_prefix is kept as a bare pointer until the reply comes, so it
// must be null or outlive the request, as a string literal does.
void FacebookHelper::LoadFriends(const std::string& query, const char* log_prefix, FriendsCallback callback) {
  Sdk().API(query, HttpMethod::GET, [log_prefix, callback = std::move(callback)](const GraphResult& result) {
    // The request is sent even without a callback; its reply is then dropped before it is logged
    // or parsed.
    if (!callback) return;
    if (!result.Error.empty()) return callback(false, std::nullopt);
    if (log_prefix) engine::Log::Info(kTag, "{}{}", log_prefix, result.RawResult);
    if (result.RawResult.empty()) return;
    Json reply = Json::parse(result.RawResult, nullptr, false);
    auto data = reply.is_object() ? reply.find("data") : reply.end();
    if (reply.is_discarded() || !reply.is_object() || data == reply.end() || !data->is_array()) {
      engine::Log::Error(kTag, "the friend reply is not a list of friends");
      return callback(false, std::nullopt);
    }
    // An empty list is answered like a failure, so true comes with at least one friend.
    if (data->empty()) return callback(false, std::nullopt);
    callback(true, Friends(*data));
  });
}

std::string FacebookHelper::GetAccessToken() const {
  auto token = Sdk().AccessToken();
  // Throws instead of returning an empty text, so callers should check IsLoggedIn first.
  if (!token) throw std::logic_error("no access token: the player has not signed in with the social service");
  return *token;
}

void FacebookHelper::LogCompleteTutorialEvent(int32_t success) {
  // Event parameters are a map of texts, so the number is converted: 1 is sent as "1".
  Sdk().LogAppEvent("fb_mobile_tutorial_completion", {{"fb_success", std::to_string(success)}});
}

void FacebookHelper::LogCompleteRegistrationEvent(const std::string& method) {
  Sdk().LogAppEvent("fb_mobile_complete_registration", {{"fb_registration_method", method}});
}

void FacebookHelper::LogUnlockedAchievementEvent(const std::string& description) {
  Sdk().LogAppEvent("fb_mobile_achievement_unlocked", {{"fb_description", description}});
}

void FacebookHelper::LogPurchasedEvent(const std::string& contentId, const std::string& contentType,
                                       float amount) {
  Sdk().LogAppEvent("fb_mobile_purchase", {{"fb_content_id", contentId},
                                           {"fb_content_type", contentType},
                                           {"fb_currency", fmt::format("{}", amount)}});
}

}  // namespace Vantor::Utilities::Facebook
