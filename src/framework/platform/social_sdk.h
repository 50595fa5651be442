#pragma once
// What the game needs of a social-network service: sign-in with read
// permissions, graph queries, invitations, a feed share, the access token and
// app events. FacebookHelper wraps it; the game sets one back end at start
// (SetCurrent). The default is UnavailableSocialSdk, which fails honestly on
// a machine without the service. Every callback runs on the main thread,
// never inside the call that started it unless the back end says so.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantor::Utilities::Facebook {

enum class HttpMethod { GET, POST, DELETE };

// A graph reply: `Error` is empty on success, `RawResult` the reply's JSON.
struct GraphResult {
  std::string Error;
  std::string RawResult;
};

// The answer of a dialog the player goes through (sign-in, invitation, share).
struct DialogResult {
  std::string Error;  // empty on success
  bool Cancelled = false;
  std::string RawResult;
};

struct AppRequest {
  std::string message;
  std::vector<std::string> to;  // empty: the player picks in the service's dialog
  std::optional<std::string> data, title;
};

struct FeedShare {
  std::string link, linkName, linkCaption, linkDescription, picture;
};

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  virtual bool IsLoggedIn() const = 0;
  // `on_shown` hears when the service's own screens hide (false) or show the game.
  virtual void Init(std::function<void()> on_done, std::function<void(bool shown)> on_shown) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const DialogResult&)> on_done) = 0;
  virtual void API(const std::string& query, HttpMethod method,
                   std::function<void(const GraphResult&)> on_done) = 0;
  virtual void LogOut() = 0;
  virtual void Request(const AppRequest& request, std::function<void(const DialogResult&)> on_done) = 0;
  virtual void Share(const FeedShare& share, std::function<void(const DialogResult&)> on_done) = 0;
  // The current access token's text; none without a sign-in.
  virtual std::optional<std::string> AccessToken() const = 0;
  virtual void LogAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;

  // Reports the app's activation, starting the service first when it has
  // not started yet (at wake and at every resume).
  void ReportActivation();

  // The back end in use; UnavailableSocialSdk until one is set.
  static SocialSdk& Current();
  static void SetCurrent(std::unique_ptr<SocialSdk> sdk);
};

}  // namespace Vantor::Utilities::Facebook
