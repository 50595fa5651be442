#pragma once
// The nickname and avatar popups and their controllers: both change the
// player's profile with one request.
#include <string>

#include "framework/core/i_controller.h"

namespace progression {

class IPopupChangeNameView {
 public:
  virtual ~IPopupChangeNameView() = default;
  // The server's text on the popup's own error line.
  virtual void ShowErrorDialog(const std::string& msg) = 0;
  virtual void UpdateProfileInfor(const std::string& msg) = 0;
};

class IPopupChangeAvatarView {
 public:
  virtual ~IPopupChangeAvatarView() = default;
  virtual void ShowNotifyMessage(const std::string& msg) = 0;
  virtual void ShowErrorDialog(const std::string& msg) = 0;
  virtual void UpdateProfileInfor() = 0;
};

class IPopupChangeProfileController {
 public:
  virtual ~IPopupChangeProfileController() = default;
  virtual void Request_ChangeProfileATH8(const std::string& nickname, const std::string& avatar,
                                         const std::string& password, const std::string& phone,
                                         const std::string& email) = 0;
};

}  // namespace progression
