#pragma once
// A social back end for development on a desktop, with canned replies and no
// network: sign-in succeeds as one fixed test player, who has granted the
// basic profile and has two friends. Every reply says in the log that it is canned, so that it
// is never mistaken for the real service. Invitations and shares go nowhere,
// so they fail with kNotSent. Never the default.
#include "framework/platform/social_sdk.h"

namespace Vantor::Utilities::Facebook {

class DevelopmentSocialSdk : public SocialSdk {
 public:
  static constexpr const char* kToken = "development-token";
  static constexpr const char* kUserId = "100000000000001";
  static constexpr const char* kNotSent = "not sent: development back end";

  bool IsInitialized() const override { return initialized_; }
  bool IsLoggedIn() const override { return logged_in_; }
  void Init(std::function<void()> on_done, std::function<void(bool shown)> on_shown) override;
  void ActivateApp() override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const DialogResult&)> on_done) override;
  // "/me", "/me/permissions", "/me/friends…" and "/me/invitable_friends…"
  // have answers; any other query fails.
  void API(const std::string& query, HttpMethod method,
           std::function<void(const GraphResult&)> on_done) override;
  void LogOut() override { logged_in_ = false; }
  void Request(const AppRequest& request, std::function<void(const DialogResult&)> on_done) override;
  void Share(const FeedShare& share, std::function<void(const DialogResult&)> on_done) override;
  std::optional<std::string> AccessToken() const override;
  void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

 private:
  bool initialized_ = false;
  bool logged_in_ = false;
};

}  // namespace Vantor::Utilities::Facebook
