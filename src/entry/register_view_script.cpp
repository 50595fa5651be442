/*
 * Checks the sign-up form and passes it on: the six fields are read, trimmed and tested here, then
 * HomeView::Instance() gets the request, and it is asked for each new captcha too. The picture
 * comes back in through ShowCaptchaImage. Every message goes through ShowError, which keeps at
 * most one pending hide in hide_error_. Bind must have filled the handles before
 * InitGameScriptInStart attaches the listeners.
 */
#include "entry/register_view_script.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/localisation.h"
#include "engine/services/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_pass.h"
#include "entry/home_view.h"
#include "entry/text_trim.h"
#include "framework/ui/dialog_ex_view_script.h"

namespace entry {
namespace {

constexpr double kSignUpBack = 1.0;  // seconds until the sign-up button answers again

std::string Term(std::string_view key) { return engine::Localisation::Game().Term(key); }

}  // namespace

void RegisterViewScript::Bind(engine::Binder& binder) {
  binder.Bind("inputUsername", inputUsername).Bind("inputPassword", inputPassword);
  binder.Bind("inputConfirmPassword", inputConfirmPassword).Bind("inputEmail", inputEmail);
  binder.Bind("inputNickname", inputNickname).Bind("inputCaptcha", inputCaptcha);
  binder.Bind("imgCaptcha", imgCaptcha).Bind("btnRefreshCaptcha", btnRefreshCaptcha);
  binder.Bind("btnSignUp", btnSignUp).Bind("btnBack", btnBack).Bind("bgHide", bgHide);
  binder.Bind("btnToolTipUsername", btnToolTipUsername).Bind("btnToolTipPassword", btnToolTipPassword);
  binder.Bind("btnToolTipNickname", btnToolTipNickname);
  binder.Bind("goToolTipUsername", goToolTipUsername).Bind("goToolTipPassword", goToolTipPassword);
  binder.Bind("goToolTipNickname", goToolTipNickname);
  binder.Bind("goError", goError).Bind("txtError", txtError);
}

void RegisterViewScript::InitGameScriptInStart() {
  btnRefreshCaptcha->AddListener([this] { BtnRefreshCaptchaClicked(); });
  btnSignUp->AddListener([this] { BtnSignUpClicked(); });
  btnBack->AddListener([this] { BtnBackClicked(); });
  bgHide->AddListener([this] { BgHideClicked(); });
  btnToolTipUsername->AddListener([this] { ShowTooltip(*goToolTipUsername); });
  btnToolTipPassword->AddListener([this] { ShowTooltip(*goToolTipPassword); });
  btnToolTipNickname->AddListener([this] { ShowTooltip(*goToolTipNickname); });
  // The panel starts with the catcher and the tooltips hidden, whatever state the layout gave
  // them.
  BgHideClicked();
}

// Which tooltip is open is not recorded: the catcher comes up with it, and a click there reaches
// BgHideClicked, which closes all three.
void RegisterViewScript::ShowTooltip(engine::Node& tooltip) {
  tooltip.SetActive(true);
  bgHide->GetNode().SetActive(true);
}

void RegisterViewScript::BgHideClicked() {
  bgHide->GetNode().SetActive(false);
  goToolTipUsername->SetActive(false);
  goToolTipPassword->SetActive(false);
  goToolTipNickname->SetActive(false);
}

void RegisterViewScript::ShowPopup(bool isShow) {
  // Runs before the early return, so that closing the panel also cancels a pending hide. The
  // panel's own node is not switched here.
  ShowError("");
  if (!isShow) return;
  BtnRefreshCaptchaClicked();
  for (auto* field : {inputUsername.Get(), inputPassword.Get(), inputConfirmPassword.Get(), inputEmail.Get(),
                      inputNickname.Get(), inputCaptcha.Get()}) {
    field->SetText("");
  }
}

void RegisterViewScript::BtnRefreshCaptchaClicked() {
  // The typed answer belongs to the old picture, so it goes even when there is no home view to ask
  // for a new one.
  inputCaptcha->SetText("");
  if (HomeView* home = HomeView::Instance()) home->BtnRefreshCaptchaClicked();
}

void RegisterViewScript::ShowError(const std::string& msg) {
  // The earlier timer must stop first. With messages at 0 s and 0.6 s, the first timer would
  // otherwise hide the second message at 1.0 s, after only 0.4 s.
  StopRoutine(hide_error_);
  if (msg.empty()) {
    goError->SetActive(false);
    txtError->SetText("");
    return;
  }
  goError->SetActive(true);
  txtError->SetLiteral(true);  // the server's text, shown as sent
  txtError->SetText(msg);
  // Runs after the text is set, so that the box is laid out for the new message at once.
  engine::LayoutPass::RunNow(*goError);
  hide_error_ = CallAfter(kErrorSeconds, [this] {
    goError->SetActive(false);
    txtError->SetText("");
  });
}

void RegisterViewScript::ShowCaptchaImage(const std::string& url) { captcha_.Load(imgCaptcha, url); }

void RegisterViewScript::BtnBackClicked() {
  // Clears the error only; the fields keep their text until the next ShowPopup(true).
  ShowPopup(false);
  if (HomeView* home = HomeView::Instance()) home->BtnExitSignUpClicked();
}

void RegisterViewScript::BtnSignUpClicked() {
  // Only these copies are trimmed, the fields stay as typed. Both passwords are trimmed, so " abc"
  // and "abc" match and "abc" is what gets sent.
  std::string user = Trim(inputUsername->Text());
  std::string password = Trim(inputPassword->Text());
  std::string confirm = Trim(inputConfirmPassword->Text());
  std::string email = Trim(inputEmail->Text());
  std::string nickname = Trim(inputNickname->Text());
  std::string captcha = Trim(inputCaptcha->Text());
  // The first failing check ends the attempt and is the only one reported. Email and nickname are
  // not checked and may go out empty.
  if (user.empty()) return ShowError(Term("LOGIN_MSG_USERNAME_PASS_EMPTY"));
  if (password.empty()) return ShowError(Term("LOGIN_MSG_PASSWORD_LENGTH"));
  if (confirm.empty()) return ShowError(Term("LOGIN_MSG_CONFIRM_PASSWORD_EMPTY"));
  if (captcha.empty()) return ShowError(Term("LOGIN_MSG_CAPTCHA_EMPTY"));
  if (password != confirm) return ShowError(Term("LOGIN_MSG_PASSWORD_NOT_MATCH"));
  engine::Log::Info("RegisterViewScript", "Dang ky user: {}", user);
  if (auto* dialogs = framework::DialogExViewScript::Instance()) dialogs->ShowLoading(true);
  if (HomeView* home = HomeView::Instance())
    home->BtnRegisterClicked(user, password, nickname, email, captcha);
  // The button is hidden for kSignUpBack seconds whatever the answer, so that a double click does
  // not submit twice.
  btnSignUp->GetNode().SetActive(false);
  CallAfter(kSignUpBack, [this] { btnSignUp->GetNode().SetActive(true); });
  ShowError("");
}

}  // namespace entry
