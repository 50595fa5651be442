/*
 * Joins the home screen's two panels, its controller and the shared dialogs. A press in a panel
 * comes here through Instance() and goes on to the controller as a request; the answer returns
 * through the IHomeView methods, which pass the result to a panel, a dialog or the lobby's scene
 * loader, several of them taking the loading indicator down first. Awake has to claim the slot
 * before Start runs, because Start lets the login panel sign in and the panel finds this view
 * through that slot.
 */
#include "entry/home_view.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/localisation.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "entry/coming_soon_release.h"
#include "entry/connection_lost_dialogs.h"
#include "entry/home_controller.h"
#include "entry/login_view_script.h"
#include "entry/register_view_script.h"
#include "framework/config/client_language.h"
#include "framework/config/server_data_config.h"
#include "framework/config/soft_ware.h"
#include "framework/config/user_info.h"
#include "framework/core/instance_slot.h"
#include "framework/sound/lobby_sound_controller.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/load_asset_bundle.h"
#include "network/client/network.h"

namespace entry {
namespace {

constexpr std::string_view kTag = "HomeView";
constexpr engine::Color kFlagOff{0.35f, 0.35f, 0.35f, 1};

framework::InstanceSlot<HomeView>& Slot() {
  static framework::InstanceSlot<HomeView> slot;
  return slot;
}

framework::DialogExViewScript* Dialogs() { return framework::DialogExViewScript::Instance(); }

void ShowLoading(bool show) {
  if (auto* dialogs = Dialogs()) dialogs->ShowLoading(show);
}

// Tints the flag's own image. A missing button, or a button without an image, is passed over, so
// callers need no check.
void PaintFlag(engine::Button* flag, bool chosen) {
  if (!flag) return;
  if (auto* image = flag->GetNode().GetComponent<engine::Image>())
    image->SetColor(chosen ? engine::Color::White() : kFlagOff);
}

}  // namespace

HomeView* HomeView::Instance() { return Slot().Get(); }

void HomeView::Bind(engine::Binder& binder) {
  binder.Bind("Login", panelLogin).Bind("Register", panelRegister);
  binder.Bind("btnEng", btnEng).Bind("btnVn", btnVn).Bind("txtVersion", txtVersion);
  // The last argument marks these two as optional, which is why Start tests them before it adds a
  // listener.
  binder.Bind("_btnShowPopup", _btnShowPopup, true).Bind("_btnHidePopup", _btnHidePopup, true);
}

std::shared_ptr<framework::IController> HomeView::CreateController() {
  return std::make_shared<HomeController>(*this, *this);
}

// Null when there is no controller or it is of another type, so each caller tests the result and
// drops the request in that case.
HomeController* HomeView::Control() const { return dynamic_cast<HomeController*>(Controller()); }

void HomeView::InitGameScriptInAwake() {
  framework::ScreenView::InitGameScriptInAwake();
  Slot().Claim(*this);
  animator = GetNode().GetComponent<engine::Animator>();
  auto& stored = engine::Preferences::Player();
  if (stored.Has("prev_scene")) {
    stored.SetText("prev_scene", "home");
    stored.Save();
  }
}

void HomeView::InitGameScriptInStart() {
  if (TakeNoServerConnectionFlag()) OpenRetryPopup();
  btnEng->AddListener([this] { ChangeLanguage(std::string(framework::ClientConfig::Language::EN)); });
  btnVn->AddListener([this] { ChangeLanguage(std::string(framework::ClientConfig::Language::VN)); });
  if (_btnShowPopup) _btnShowPopup->AddListener([this] { Play("ShowPopup"); });
  if (_btnHidePopup) _btnHidePopup->AddListener([this] { Play("HidePopup"); });
  // With a stored name and password that pass the panel's checks this signs in at once, through
  // BtnLoginClicked of this view, so the login is asked for before the language request below.
  panelLogin->AutoFillData();
  txtVersion->SetText(fmt::format("v{}", framework::ClientConfig::SoftWare::VERSION()));
  auto& stored = engine::Preferences::Player();
  stored.SetInt("FirstLogin", 0);
  stored.Save();
  // The screen starts in English whatever the stored choice, so its flag is the lit one.
  HighlightFlag(std::string(framework::ClientConfig::Language::EN));
  engine::Log::Info(kTag, "feature switches: {}", framework::ServerDataConfig::OnOffFunction);
  // Asks the controller directly: ChangeLanguage would also call SetLANG, and that is left to a
  // press on a flag.
  if (HomeController* control = Control()) control->Request_ChangeLanguageUDT1("en");
  framework::ClientConfig::Language::Table().SetLanguage("English");
}

void HomeView::DestroyGameScript() {
  Slot().Release(*this);
  framework::ScreenView::DestroyGameScript();
}

void HomeView::Play(const char* state) {
  if (animator) animator->Play(state);
}

// Any code other than VN lights the English flag, so the two are never lit together. With "vn",
// btnVn turns white and btnEng grey.
void HomeView::HighlightFlag(const std::string& code) {
  bool vietnamese = code == framework::ClientConfig::Language::VN;
  PaintFlag(btnEng.Get(), !vietnamese);
  PaintFlag(btnVn.Get(), vietnamese);
}

void HomeView::ChangeLanguage(const std::string& code) {
  framework::ClientConfig::Language::SetLANG(code);
  HighlightFlag(code);
  if (HomeController* control = Control()) control->Request_ChangeLanguageUDT1(code);
}

void HomeView::ShowLoginError(const std::string& errorMsg) {
  ShowLoading(false);
  panelLogin->ShowError(errorMsg);
}

void HomeView::ShowRegisterError(const std::string& errorMsg) {
  ShowLoading(false);
  panelRegister->ShowError(errorMsg);
}

void HomeView::ShowErrorDialog(const std::string& errorMsg) {
  ShowLoading(false);
  engine::Log::Warning(kTag, "ERROR:: {}", errorMsg);
  if (auto* dialogs = Dialogs()) dialogs->ShowDialog(errorMsg);
}

void HomeView::OnLoginSuccess() {
  ShowLoading(false);
  if (auto* loader = framework::LoadAssetBundle::instance()) {
    loader->OpenSceneLoader("", "Lobby", true, framework::SceneLoaderScript::SceneSkipType::InstantComplete);
  } else {
    engine::Log::Warning(kTag, "no scene loader for the lobby");
  }
  // The login music may still be running from AutoFillData, so it is stopped before the success
  // sound starts.
  if (auto* sound = Ravok::Controller::LobbySoundController::Instance()) {
    sound->StopBgSound();
    sound->PlaySound(Ravok::Controller::EnumDefine::LobbySound::BGM_LOGIN_SUCCESS);
  }
}

// One captcha serves two forms: the registration panel gets every image, the pre-release panel
// only while its gift code form is shown.
void HomeView::ShowCaptchaImage(const std::string& url) {
  panelRegister->ShowCaptchaImage(url);
  if (ComingSoonRelease* release = ComingSoonRelease::Instance(); release && release->GiftCodeShown())
    release->LoadCapcha(url);
}

// An empty message signs in at once. Otherwise the login waits for the dialog's callback, which
// keeps its own copies of the name and password because the references may not outlive this call,
// and a handle instead of a bare pointer because the view may be gone by then.
void HomeView::OnRegisterSuccess(const std::string& errorMsg, const std::string& cachedUserName,
                                 const std::string& cachedPassword) {
  ShowLoading(false);
  if (errorMsg.empty()) {
    BtnLoginClicked(cachedUserName, cachedPassword);
    return;
  }
  if (auto* dialogs = Dialogs()) {
    dialogs->ShowDialog(errorMsg, [handle = engine::Handle<HomeView>(this), cachedUserName, cachedPassword] {
      if (handle) handle->BtnLoginClicked(cachedUserName, cachedPassword);
    });
  }
}

void HomeView::OnConnectSuccess() { ShowLoading(false); }

void HomeView::OnInputGiftCodeSuccess(std::int64_t ruby) {
  // Stored first, because UpdateRuby is given no amount.
  framework::ClientConfig::UserInfo::SetRUBY(ruby);
  if (ComingSoonRelease* release = ComingSoonRelease::Instance()) release->UpdateRuby();
}

void HomeView::OpenReconnecting() { ShowLoading(true); }
void HomeView::HideReconnecting() { ShowLoading(false); }
void HomeView::OnReconnected() { ShowLoading(false); }

// The loading indicator goes up first and this method leaves it up: OK starts the network, and
// OnConnectSuccess takes the indicator down; Cancel quits. Neither callback captures the view, so
// neither depends on it still being there.
void HomeView::OpenRetryPopup() {
  ShowLoading(true);
  if (auto* dialogs = Dialogs()) {
    dialogs->ShowFullPopup(
        std::string(kConnectionLostText), [] { Network::Network::StartNetwork(); }, [] { QuitGame(); },
        "popup_tittle_thongbao", "OK", "Cancel", true, framework::DialogExViewScript::depth::prioritize);
  }
}

void HomeView::BtnLoginClicked(const std::string& username, const std::string& password) {
  // Stays up until an answer takes it down; ShowLoginError, ShowErrorDialog and OnLoginSuccess
  // each do so.
  ShowLoading(true);
  if (HomeController* control = Control()) control->Request_LoginATH0(username, password);
}

void HomeView::BtnRegisterClicked(const std::string& username, const std::string& password,
                                  const std::string& nickname, const std::string& email,
                                  const std::string& captcha) {
  if (HomeController* control = Control())
    control->Request_RegisterATH1(username, password, nickname, email, captcha);
}

void HomeView::RequestLoginFB(const std::string& id, const std::string& firstName,
                              const std::string& lastName, const std::string& avatar,
                              const std::string& token) {
  if (HomeController* control = Control())
    control->Request_LoginFacebookATH4(id, firstName, lastName, avatar, token);
}

void HomeView::BtnQuickPlayClicked() {
  if (HomeController* control = Control()) control->Request_QuickPlayATH5();
}

void HomeView::BtnRefreshCaptchaClicked() {
  if (HomeController* control = Control()) control->Request_GetCaptchaATH6();
}

void HomeView::RequestGiftCode(const std::string& gift, const std::string& capcha) {
  if (HomeController* control = Control()) control->Request_GiftCode(gift, capcha);
}

void HomeView::BtnSignUpClicked() {
  Play("ShowRegister");
  panelLogin->ShowPopup(false);
  panelRegister->ShowPopup(true);
}

// Showing the login panel again runs its automatic sign-in, so with a stored name and password the
// way back from registration can lead straight into a login.
void HomeView::BtnExitSignUpClicked() {
  Play("ShowLogin");
  panelLogin->ShowPopup(true);
  panelRegister->ShowPopup(false);
}

}  // namespace entry
