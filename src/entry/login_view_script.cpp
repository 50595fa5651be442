/*
 * Turns what the player enters or has stored into login requests, which go out through
 * HomeView::Instance(). Typed and stored credentials take the same path through BtnLoginClicked
 * and its checks. Social login is a chain of callbacks: login dialog, friend permission, profile,
 * then the request, and a failure at one step ends the chain without a message in the error box.
 * The steps that go on with the panel hold a handle and test it, as the panel may be destroyed
 * before the answer comes.
 */
#include "entry/login_view_script.h"

#include <nlohmann/json.hpp>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/localisation.h"
#include "engine/services/log.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_pass.h"
#include "entry/home_view.h"
#include "entry/text_trim.h"
#include "framework/config/third_party_cached_data.h"
#include "framework/config/user_info.h"
#include "framework/platform/facebook_helper.h"
#include "framework/platform/image_utilities.h"
#include "framework/sound/lobby_sound_controller.h"

namespace entry {
namespace {

namespace social_login = Vantor::Utilities::Facebook;

constexpr std::string_view kTag = "LoginViewScript";
constexpr double kButtonsBack = 1.0;  // seconds until quick play and social login answer again

std::string Term(std::string_view key) { return engine::Localisation::Game().Term(key); }

}  // namespace

void LoginViewScript::Bind(engine::Binder& binder) {
  binder.Bind("inputUsername", inputUsername).Bind("inputPassword", inputPassword);
  binder.Bind("btnLogin", btnLogin).Bind("btnQuickPlay", btnQuickPlay).Bind("btnRegister", btnRegister);
  binder.Bind("btnLoginFB", btnLoginFB, true);
  binder.Bind("goError", goError).Bind("txtError", txtError);
}

void LoginViewScript::Start() {
  btnLogin->AddListener([this] { BtnLoginClicked(); });
  btnQuickPlay->AddListener([this] { BtnQuickPlayClicked(); });
  btnRegister->AddListener([] {
    if (HomeView* home = HomeView::Instance()) home->BtnSignUpClicked();
  });
  if (btnLoginFB) btnLoginFB->AddListener([this] { BtnLoginFBClicked(); });
  // Submitting the password field does the same as a press on the login button.
  inputPassword->Submitted().Add([this](const std::string&) { BtnLoginClicked(); });
}

// Moves nothing on the screen itself; the visible change comes from the animator state that
// HomeView plays just before this call.
void LoginViewScript::ShowPopup(bool isShow) {
  ShowError("");
  if (isShow) AutoFillData();
}

void LoginViewScript::ShowError(const std::string& msg) {
  if (msg.empty()) {
    goError->SetActive(false);
    txtError->SetText("");
    return;
  }
  goError->SetActive(true);
  txtError->SetLiteral(true);  // the server's text, shown as sent
  txtError->SetText(msg);
  // The layout pass comes last, when the box is active and holds the new text, so that it works
  // with this message and not the previous one.
  engine::LayoutPass::RunNow(*goError);
}

// Three cases: no stored name leaves the fields alone and plays the music; a name without a
// password is filled in and the music plays; both together go to BtnLoginClicked and return before
// the music.
void LoginViewScript::AutoFillData() {
  using User = framework::ClientConfig::UserInfo;
  std::string name = User::UNAME();
  if (!name.empty()) {
    inputUsername->SetText(name);
    if (!User::PASSWORD().empty()) {
      inputPassword->SetText(User::PASSWORD());
      BtnLoginClicked();
      return;
    }
  }
  if (auto* sound = Ravok::Controller::LobbySoundController::Instance())
    sound->PLayBGSound(Ravok::Controller::EnumDefine::BGSound::BGM_LOGIN);
}

// Both fields are trimmed before the checks. A name needs at least kShortestName characters:
// "anna" with four is refused, "anna12" with six goes on. The password only has to be non-empty. A
// refused entry never reaches the home view.
void LoginViewScript::BtnLoginClicked() {
  std::string user = Trim(inputUsername->Text());
  std::string password = Trim(inputPassword->Text());
  if (user.empty() || password.empty()) return ShowError(Term("LOGIN_MSG_USERNAME_PASS_EMPTY"));
  if (CharacterCount(user) < kShortestName) return ShowError(Term("LOGIN_MSG_USERNAME_LENGTH"));
  if (HomeView* home = HomeView::Instance()) home->BtnLoginClicked(user, password);
  ShowError("");
}

void LoginViewScript::BtnQuickPlayClicked() {
  if (HomeView* home = HomeView::Instance()) home->BtnQuickPlayClicked();
  EnableQuickPlayAndLoginFB(false);
  // The timer alone turns the buttons back on, whatever became of the request, so a second press
  // within one second is held off.
  CallAfter(kButtonsBack, [this] { EnableQuickPlayAndLoginFB(true); });
}

void LoginViewScript::EnableQuickPlayAndLoginFB(bool enabled) {
  btnQuickPlay->SetInteractable(enabled);
  if (btnLoginFB) btnLoginFB->SetInteractable(enabled);
}

void LoginViewScript::BtnLoginFBClicked() {
  engine::Log::Info(kTag, "BtnLoginFBClicked");
  auto& social = social_login::FacebookHelper::Instance();
  if (social.IsLoggedIn()) {
    CheckPermission();
  } else {
    social.LoginFB(
        [handle = engine::Handle<LoginViewScript>(this)](const social_login::DialogResult& result) {
          if (!handle) return;
          // The helper's state decides, not the result, whose error text is only logged.
          if (social_login::FacebookHelper::Instance().IsLoggedIn()) {
            handle->CheckPermission();
          } else {
            engine::Log::Info(kTag, "Error: {}", result.Error);
          }
        });
  }
  EnableQuickPlayAndLoginFB(false);
  CallAfter(kButtonsBack, [this] { EnableQuickPlayAndLoginFB(true); });
}

void LoginViewScript::CheckPermission() {
  social_login::FacebookHelper::Instance().CheckFriendPermission(
      [handle = engine::Handle<LoginViewScript>(this)](bool granted) {
        if (!handle) return;
        auto& social = social_login::FacebookHelper::Instance();
        if (granted) {
          handle->RequestProfile();
          return;
        }
        // Without the friend permission the grant is withdrawn and the session ended, so that the
        // next press starts again with the login dialog. This callback only logs and needs no
        // handle.
        social.API("me/permissions", social_login::HttpMethod::DELETE,
                   [](const social_login::GraphResult& result) {
                     engine::Log::Info(kTag, "permissions withdrawn: {}",
                                       result.Error.empty() ? result.RawResult : result.Error);
                   });
        social.LogoutFB();
      });
}

void LoginViewScript::RequestProfile() {
  social_login::FacebookHelper::Instance().API(
      "/me?fields=id,name,verified,first_name,last_name,email,link,gender,locale",
      social_login::HttpMethod::GET,
      [handle = engine::Handle<LoginViewScript>(this)](const social_login::GraphResult& result) {
        if (!handle) return;
        if (!result.Error.empty()) {
          engine::Log::Warning(kTag, "the social profile did not come: {}", result.Error);
          return;
        }
        engine::Log::Info(kTag, "LOGIN FB SUCCESS");
        // With the last argument false, malformed text gives a discarded value instead of an
        // exception; is_object() is false for it, so the check below catches that case too.
        nlohmann::json profile = nlohmann::json::parse(result.RawResult, nullptr, false);
        if (!profile.is_object() || !profile.contains("id") || !profile["id"].is_string()) {
          engine::Log::Warning(kTag, "the social profile is not one: {}", result.RawResult);
          return;
        }
        // A missing or non-string field becomes empty; only the id is required. A profile with id
        // "42", first_name "An" and no last_name gives Id "42", Firstname "An" and an empty
        // Lastname.
        auto text = [&](const char* key) {
          auto found = profile.find(key);
          return found != profile.end() && found->is_string() ? found->get<std::string>() : std::string();
        };
        using Cache = framework::ThirdPartyCachedData::FacebookCache;
        Cache::Id = text("id");
        Cache::Firstname = text("first_name");
        Cache::Lastname = text("last_name");
        // The social network's profile picture of the id, where the deployment has that service.
        Cache::Avatar = Vantor::Utilities::ImageUtilities::SocialGraphHost.empty()
                            ? std::string()
                            : Vantor::Utilities::ImageUtilities::SocialGraphHost + "/" + Cache::Id +
                                  "/picture?width=200&height=200";
        if (HomeView* home = HomeView::Instance()) {
          home->RequestLoginFB(Cache::Id, Cache::Firstname, Cache::Lastname, Cache::Avatar,
                               social_login::FacebookHelper::Instance().GetAccessToken());
        }
      });
}

}  // namespace entry
