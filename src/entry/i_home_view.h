#pragma once
// What the home controller asks of the home view, one call a server answer.
#include <cstdint>
#include <string>

namespace entry {

class IHomeView {
 public:
  virtual ~IHomeView() = default;
  virtual void ShowLoginError(const std::string& errorMsg) = 0;
  virtual void ShowRegisterError(const std::string& errorMsg) = 0;
  virtual void ShowErrorDialog(const std::string& errorMsg) = 0;
  virtual void OnLoginSuccess() = 0;
  virtual void ShowCaptchaImage(const std::string& url) = 0;
  // Signs in with the credentials, after the server's notice when there is one.
  virtual void OnRegisterSuccess(const std::string& errorMsg, const std::string& cachedUserName,
                                 const std::string& cachedPassword) = 0;
  virtual void OnConnectSuccess() = 0;
  virtual void OnInputGiftCodeSuccess(std::int64_t ruby) = 0;
};

}  // namespace entry
