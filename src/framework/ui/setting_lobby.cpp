/*
 * Wires the popup's controls and carries each click to a hook, the preferences or the Animator. A
 * switch change runs through its handler, which swaps the on and off nodes, sends both switches in
 * one request and stores the value. Start adds these handlers before it sets the switches, so
 * stored values take the same path as a click. Opening and closing combine the Animator with the
 * scale of the node's first child, which ClosePopup sets to 0.
 */
#include "framework/ui/setting_lobby.h"

#include "engine/anim/animator.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "framework/config/client_language.h"
#include "framework/ui/setting_hooks.h"

namespace framework {
namespace {

// The chosen tab's label: dark red on the gold tab; the other's white.
constexpr engine::Color kChosenTabText{0.45f, 0.05f, 0.05f, 1};

// Renaming a key drops the choice already stored under it, since a missing key reads as 0, which
// is off.
constexpr std::string_view kLockAll = "ChanMoiDoi";
constexpr std::string_view kLockGuests = "ChanDoiLa";

void Store(std::string_view key, bool on) {
  auto& stored = engine::Preferences::Player();
  stored.SetInt(key, on ? 1 : 0);
  stored.Save();
}

// A button without an Image or a "text" child skips that part. The native size is taken after the
// picture is set, because it comes from the picture.
void ShowTab(engine::Button& button, const std::string& picture, engine::Color text) {
  auto* image = button.GetNode().GetComponent<engine::Image>();
  if (image != nullptr) {
    image->SetSprite(picture);
    image->SetNativeSize();
  }
  // The normal picture of the button's states follows the tab's.
  button.SetStatePictures(picture, "", "");
  if (auto* label_node = button.GetNode().Find("text")) {
    if (auto* label = label_node->GetComponent<engine::Label>()) label->SetColor(text);
  }
}

}  // namespace

void SettingLobby::Bind(engine::Binder& binder) {
  SettingIngame::Bind(binder);
  binder.Bind("tgLockInviteTeam", _tgLockInviteTeam).Bind("tgLockInvitePlayer", _tgLockInvitePlayer);
  binder.Bind("objIvtTeamOn", _objIvtTeamOn).Bind("objIvtTeamOff", _objIvtTeamOff);
  binder.Bind("objIvtPlayerOn", _objIvtPlayerOn).Bind("objIvtPlayerOff", _objIvtPlayerOff);
  // The trailing true marks a name the layout may leave out. Start tests these handles before use,
  // while the ones bound without it are used untested.
  binder.Bind("btnClosePopup", _btnClosePopup, true).Bind("btnSetting", _btnSetting, true);
  binder.Bind("btnGiftCode", _btnGiftCode, true);
  binder.Bind("btnEnglish", _btnEnglish, true).Bind("btnVietnamese", _btnVietnamese, true);
  binder.Bind("txtTitle", _txtTitle).Bind("pnSetting", _pnSetting).Bind("pnGiftCode", _pnGiftCode);
  binder.Field("btnSelected", _btnSelected).Field("btnNonSelect", _btnNonSelect);
  binder.Method("ClosePopup", [this](std::string_view) { ClosePopup(); });
}

void SettingLobby::Awake() { _myAnim = GetNode().GetComponent<engine::Animator>(); }

void SettingLobby::Start() {
  InitOnClick();
  _tgLockInvitePlayer->AddListener([this](bool on) { OnClickTgInvitePlayer(on); });
  _tgLockInviteTeam->AddListener([this](bool on) { OnClickTgInviteTeam(on); });
  if (_btnClosePopup) _btnClosePopup->AddListener([this] { ShowPopupSetting(false); });
  if (_btnSetting) _btnSetting->AddListener([this] { OnClickPanel(true); });
  if (_btnGiftCode) _btnGiftCode->AddListener([this] { OnClickPanel(false); });
  if (_btnEnglish) _btnEnglish->AddListener([this] { ChangeLanguage(ClientConfig::Language::EN); });
  if (_btnVietnamese) _btnVietnamese->AddListener([this] { ChangeLanguage(ClientConfig::Language::VN); });
  const auto& stored = engine::Preferences::Player();
  // With "ChanMoiDoi" 1 and "ChanDoiLa" 0, the handler run by this line stores "ChanDoiLa" as 1,
  // so the next line reads 1 and leaves the guest switch on.
  _tgLockInviteTeam->SetIsOn(stored.GetInt(kLockAll, 0) == 1);
  _tgLockInvitePlayer->SetIsOn(stored.GetInt(kLockGuests, 0) == 1);
}

void SettingLobby::OnLogOutFB() { SettingHooks::Call(SettingHooks::Current().request_logout, "the logout"); }

// Replaces the in-match return to the lobby with a logout request, the same one that OnLogOutFB
// makes.
void SettingLobby::OnClickLogout() {
  SettingHooks::Call(SettingHooks::Current().request_logout, "the logout");
}

void SettingLobby::ChangeLanguage(std::string_view lang) {
  SettingHooks::Call(SettingHooks::Current().request_change_language, "the language change",
                     std::string(lang));
}

engine::Node* SettingLobby::Panel() const {
  const auto& children = GetNode().Children();
  return children.empty() ? nullptr : children.front().get();
}

void SettingLobby::ShowPopupSetting(bool isShow) {
  if (isShow) {
    // ClosePopup left the scale at 0, so it is restored before the animation; without an Animator
    // this alone shows the popup.
    if (auto* panel = Panel()) panel->SetScale({1, 1});
    if (_myAnim) _myAnim->Play("Setting-Show");
  } else if (_myAnim) {
    _myAnim->Play("Setting-Hide");
  } else {
    ClosePopup();  // nothing to animate: close at once
  }
}

void SettingLobby::ClosePopup() {
  if (auto* panel = Panel()) panel->SetScale({0, 0});
}

void SettingLobby::OnClickPanel(bool isSetting) {
  _txtTitle->SetText(isSetting ? "SETTING" : "GIFTCODE");
  // Either button may be absent; the title and the pages still change.
  engine::Button* chosen = isSetting ? _btnSetting.Get() : _btnGiftCode.Get();
  engine::Button* other = isSetting ? _btnGiftCode.Get() : _btnSetting.Get();
  if (chosen != nullptr) ShowTab(*chosen, _btnSelected, kChosenTabText);
  if (other != nullptr) ShowTab(*other, _btnNonSelect, engine::Color::White());
  _pnSetting->SetActive(isSetting);
  _pnGiftCode->SetActive(!isSetting);
}

// Turning this off leaves the guest switch on. From both off, on sends (true, true) and stores 1
// for both keys; off again sends (true, false) and "ChanDoiLa" stays 1.
void SettingLobby::OnClickTgInviteTeam(bool isOn) {
  _objIvtTeamOn->SetActive(isOn);
  _objIvtTeamOff->SetActive(!isOn);
  if (isOn) {
    _objIvtPlayerOn->SetActive(true);
    _objIvtPlayerOff->SetActive(false);
    _tgLockInvitePlayer->SetIsOn(true);  // its handler returns at once: this switch is on
    Store(kLockGuests, true);
  }
  // Comes after the guest switch is set, because the request reads the switches and not `isOn`.
  SendLockInvite();
  Store(kLockAll, isOn);
}

void SettingLobby::OnClickTgInvitePlayer(bool isOn) {
  // Also ends the call that OnClickTgInviteTeam causes by setting this switch. That handler shows,
  // sends and stores the guest value itself, so going on here would send the request twice.
  if (_tgLockInviteTeam->IsOn()) return;
  _objIvtPlayerOn->SetActive(isOn);
  _objIvtPlayerOff->SetActive(!isOn);
  SendLockInvite();
  Store(kLockGuests, isOn);
}

void SettingLobby::SendLockInvite() {
  // The play panel sends lock_all as RefuseInviteFromGuest and lock_friend
  // as RefuseInvite: the guest switch is the first argument.
  SettingHooks::Call(SettingHooks::Current().request_lock_invite, "the invitation settings",
                     _tgLockInvitePlayer->IsOn(), _tgLockInviteTeam->IsOn());
}

}  // namespace framework
