#pragma once
// The game's one door to the social-network service (SocialSdk::Current()):
// sign-in with read permissions, the basic-profile permission check, graph
// queries, friend lists, invitations, a feed share, the access token, app
// events and sign-out. Every answer goes to the caller's callback on the main
// thread; a missing callback is skipped. It survives scene loads and reports
// the app's activation when it wakes and at every resume.
//
// Instance() makes the wrapper on first use, on a node "FacebookHelper"
// placed under an existing node named `controllersHolder` when there is one.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/platform/social_sdk.h"

namespace Vantor::Utilities::Facebook {

class FacebookHelper : public engine::Component {
 public:
  QC_COMPONENT(FacebookHelper)

  struct FacebookInvitableFriend {
    std::string Id;
    std::string FacebookName;
    std::string PictureLink;  // a picture's web address
    bool operator==(const FacebookInvitableFriend&) const = default;
  };
  using FriendsCallback =
      std::function<void(bool, const std::optional<std::vector<FacebookInvitableFriend>>&)>;
  using DialogCallback = std::function<void(const DialogResult&)>;

  static inline std::string controllersHolder = "FacebookHelper";
  static constexpr const char* kDefaultInvitation = "Come play this great game!";

  static FacebookHelper& Instance();

  void Bind(engine::Binder& binder) override;

  bool IsLoggedIn() const;
  bool IsInitialized() const;
  // Asks for "email" and "public_profile".
  void LoginFB(DialogCallback callback);
  // None asks for "email", "public_profile" and "user_friends".
  void LoginFB(const std::optional<std::vector<std::string>>& permissions, DialogCallback callback);
  void API(const std::string& query, HttpMethod method, std::function<void(const GraphResult&)> callback);
  void LogoutFB();
  // To friends the player picks in the service's dialog; none is kDefaultInvitation.
  void InviteFBFriend(const std::optional<std::string>& message, DialogCallback callback);
  void InviteFBFriend(const std::optional<std::string>& message, const std::vector<std::string>& recipients,
                      DialogCallback callback);
  void OpenFBFeedDialog(DialogCallback callback);
  // Whether "public_profile" is granted; false on a failed or malformed reply.
  void CheckFriendPermission(std::function<void(bool)> callback);
  // (true, friends) for a reply with friends; (false, none) for a failed,
  // malformed or empty list; nothing at all for an empty reply.
  void LoadInvitableFriends(FriendsCallback callback);
  void LoadFBFriends(FriendsCallback callback);
  // The current access token's text. Throws std::logic_error without a sign-in.
  std::string GetAccessToken() const;

  void LogCompleteTutorialEvent(int32_t success);
  void LogCompleteRegistrationEvent(const std::string& method);
  void LogUnlockedAchievementEvent(const std::string& description);
  void LogPurchasedEvent(const std::string& contentId, const std::string& contentType, float amount);

  // Feed-share texts, layout fields `feed-link`, `feed-name`, `feed-caption`,
  // `feed-description`, `feed-picture`; the two addresses must be absolute.
  std::string FeedLink, FeedLinkName, FeedLinkCaption, FeedLinkDescription, FeedPicture;

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  void LoadFriends(const std::string& query, const char* log_prefix, FriendsCallback callback);
  static inline engine::Handle<FacebookHelper> instance;
};

}  // namespace Vantor::Utilities::Facebook
