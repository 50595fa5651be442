#pragma once
// The home screen's registration panel: six fields, the captcha picture with
// its refresh button, three tooltips over a full-screen catcher, sign-up
// and back. Its errors show for a second. A view without a controller: the
// request goes through the home view.
//
// Layout names: inputUsername, inputPassword, inputConfirmPassword,
// inputEmail, inputNickname, inputCaptcha, imgCaptcha, btnRefreshCaptcha,
// btnSignUp, btnBack, bgHide, btnToolTipUsername, btnToolTipPassword,
// btnToolTipNickname, goToolTipUsername, goToolTipPassword,
// goToolTipNickname, goError with txtError.
#include <string>

#include "engine/scene/handle.h"
#include "entry/captcha_download.h"
#include "framework/core/base_view.h"

namespace engine {
class Button;
class Image;
class InputField;
class Label;
class Node;
}  // namespace engine

namespace entry {

class RegisterViewScript : public framework::BaseView {
 public:
  QC_COMPONENT(RegisterViewScript)
  static constexpr double kErrorSeconds = 1.0;

  void Bind(engine::Binder& binder) override;

  // Either way the error empties; showing asks for a new captcha and empties
  // the six fields.
  void ShowPopup(bool isShow);
  // A non-empty message shows for kErrorSeconds.
  void ShowError(const std::string& msg);
  void ShowCaptchaImage(const std::string& url);
  void BgHideClicked();
  void BtnBackClicked();
  void BtnSignUpClicked();
  void BtnRefreshCaptchaClicked();

 protected:
  void InitGameScriptInStart() override;

 private:
  void ShowTooltip(engine::Node& tooltip);

  engine::Handle<engine::InputField> inputUsername, inputPassword, inputConfirmPassword, inputEmail,
      inputNickname, inputCaptcha;
  engine::Handle<engine::Image> imgCaptcha;
  engine::Handle<engine::Button> btnRefreshCaptcha, btnSignUp, btnBack, bgHide, btnToolTipUsername,
      btnToolTipPassword, btnToolTipNickname;
  engine::Handle<engine::Node> goToolTipUsername, goToolTipPassword, goToolTipNickname, goError;
  engine::Handle<engine::Label> txtError;
  engine::RoutineId hide_error_;
  CaptchaDownload captcha_;
};

}  // namespace entry
