#pragma once
// The home screen's login panel: user name and password, quick play, social
// login, the way to registration, an inline error box, and the automatic
// sign-in with the stored credentials each time the panel is shown.
//
// Layout names: inputUsername, inputPassword, btnLogin, btnQuickPlay,
// btnRegister, goError with txtError; optional btnLoginFB.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class InputField;
class Label;
class Node;
}  // namespace engine

namespace entry {

class LoginViewScript : public engine::Component {
 public:
  QC_COMPONENT(LoginViewScript)
  static constexpr std::size_t kShortestName = 6;

  void Bind(engine::Binder& binder) override;

  // Shows or hides the panel; either way the error box empties, and showing
  // runs the automatic sign-in.
  void ShowPopup(bool isShow);
  // Empty hides the box; otherwise it shows `msg` until the next call.
  void ShowError(const std::string& msg);
  // Fills in the stored name, and with a stored password signs in; without
  // one the login music plays.
  void AutoFillData();
  // Checks the fields and signs in through the home view.
  void BtnLoginClicked();
  void BtnQuickPlayClicked();
  void BtnLoginFBClicked();

 protected:
  void Start() override;

 private:
  void EnableQuickPlayAndLoginFB(bool enabled);
  void CheckPermission();
  void RequestProfile();

  engine::Handle<engine::InputField> inputUsername, inputPassword;
  engine::Handle<engine::Button> btnLogin, btnLoginFB, btnQuickPlay, btnRegister;
  engine::Handle<engine::Node> goError;
  engine::Handle<engine::Label> txtError;
};

}  // namespace entry
