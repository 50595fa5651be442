#pragma once
// The social back end of a machine without the social service: it starts,
// but every sign-in, query, invitation and share fails with "not available",
// and app events only go to the log. It never reports a success.
#include "framework/platform/social_sdk.h"

namespace Vantor::Utilities::Facebook {

class UnavailableSocialSdk : public SocialSdk {
 public:
  static constexpr const char* kError = "not available";

  bool IsInitialized() const override { return initialized_; }
  bool IsLoggedIn() const override { return false; }
  void Init(std::function<void()> on_done, std::function<void(bool shown)> on_shown) override;
  void ActivateApp() override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const DialogResult&)> on_done) override;
  void API(const std::string& query, HttpMethod method,
           std::function<void(const GraphResult&)> on_done) override;
  void LogOut() override {}
  void Request(const AppRequest& request, std::function<void(const DialogResult&)> on_done) override;
  void Share(const FeedShare& share, std::function<void(const DialogResult&)> on_done) override;
  std::optional<std::string> AccessToken() const override { return std::nullopt; }
  void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

 private:
  bool initialized_ = false;
};

}  // namespace Vantor::Utilities::Facebook
