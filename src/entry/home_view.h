#pragma once
// The home scene's view: it owns the home controller, carries the language
// flags, the version label, the retry dialog and the way to the lobby, and
// switches between its login and registration panels.
//
// Layout names: Login (the LoginViewScript's panel), Register (the
// RegisterViewScript's), btnEng, btnVn, txtVersion; optional _btnShowPopup
// and _btnHidePopup. An Animator on the same node plays "ShowLogin",
// "ShowRegister", "ShowPopup" and "HidePopup".
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/handle.h"
#include "entry/i_home_view.h"
#include "framework/core/screen_view.h"

namespace engine {
class Animator;
class Button;
class Label;
}  // namespace engine

namespace entry {

class HomeController;
class LoginViewScript;
class RegisterViewScript;

class HomeView : public framework::ScreenView, public IHomeView {
 public:
  QC_COMPONENT(HomeView)

  // The live home view, or nullptr.
  static HomeView* Instance();

  void Bind(engine::Binder& binder) override;

  // IHomeView.
  void ShowLoginError(const std::string& errorMsg) override;
  void ShowRegisterError(const std::string& errorMsg) override;
  void ShowErrorDialog(const std::string& errorMsg) override;
  void OnLoginSuccess() override;
  void ShowCaptchaImage(const std::string& url) override;
  void OnRegisterSuccess(const std::string& errorMsg, const std::string& cachedUserName,
                         const std::string& cachedPassword) override;
  void OnConnectSuccess() override;
  void OnInputGiftCodeSuccess(std::int64_t ruby) override;

  void OpenReconnecting() override;
  void HideReconnecting() override;
  void OnReconnected() override;
  void OpenRetryPopup() override;

  // What the panels and the pre-release panel ask.
  void BtnLoginClicked(const std::string& username, const std::string& password);
  void BtnRegisterClicked(const std::string& username, const std::string& password,
                          const std::string& nickname, const std::string& email, const std::string& captcha);
  void RequestLoginFB(const std::string& id, const std::string& firstName, const std::string& lastName,
                      const std::string& avatar, const std::string& token);
  void BtnQuickPlayClicked();
  void BtnRefreshCaptchaClicked();
  void RequestGiftCode(const std::string& gift, const std::string& capcha);
  void BtnSignUpClicked();
  void BtnExitSignUpClicked();
  // Code "en" or "vn".
  void ChangeLanguage(const std::string& code);

 protected:
  void InitGameScriptInAwake() override;
  void InitGameScriptInStart() override;
  void DestroyGameScript() override;
  std::shared_ptr<framework::IController> CreateController() override;

 private:
  HomeController* Control() const;
  void Play(const char* state);
  void HighlightFlag(const std::string& code);

  engine::Handle<LoginViewScript> panelLogin;
  engine::Handle<RegisterViewScript> panelRegister;
  engine::Handle<engine::Button> _btnShowPopup, _btnHidePopup, btnEng, btnVn;
  engine::Handle<engine::Label> txtVersion;
  engine::Handle<engine::Animator> animator;
};

}  // namespace entry
