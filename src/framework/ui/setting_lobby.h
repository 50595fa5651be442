#pragma once
// The lobby's settings popup: the in-match panel's sliders, name and avatar;
// two tabs (the settings page and the gift-code page); two switches that
// refuse invitations, kept on the device ("ChanMoiDoi": all, "ChanDoiLa":
// from guests) and sent to the server; logout; the language change; and an
// animated open and close. Refusing all invitations implies refusing
// guests': turning it on turns the guest switch on, and the guest switch is
// not heard while it is on. The switches start from the stored values, so a
// stored refusal is sent to the server again when the popup starts.
//
// Layout names, besides the in-match panel's: tgLockInviteTeam,
// tgLockInvitePlayer, objIvtTeamOn, objIvtTeamOff, objIvtPlayerOn,
// objIvtPlayerOff, txtTitle, pnSetting, pnGiftCode, and the optional
// btnClosePopup, btnSetting, btnGiftCode, btnEnglish, btnVietnamese. Fields:
// btnSelected and btnNonSelect, the pictures of the chosen and the other tab.
// The popup's Animator (with the states "Setting-Show" and "Setting-Hide")
// is on its own node; `ClosePopup` is bound for the hide animation's end.
#include <string>
#include <string_view>

#include "framework/ui/setting_ingame.h"

namespace engine {
class Animator;
class Node;
class Toggle;
}  // namespace engine

namespace framework {

class SettingLobby : public SettingIngame {
 public:
  QC_COMPONENT(SettingLobby)

  void Bind(engine::Binder& binder) override;

  void OnLogOutFB();
  // Asks the lobby to change the language, which confirms first.
  void ChangeLanguage(std::string_view lang);
  void OnClickLogout() override;
  // Shows the popup's panel (scale 1) and plays "Setting-Show", or plays
  // "Setting-Hide".
  void ShowPopupSetting(bool isShow);
  // The panel's scale to 0: the end of the hide animation.
  void ClosePopup();
  // The settings page (true) or the gift-code page.
  void OnClickPanel(bool isSetting);
  void OnClickTgInviteTeam(bool isOn);
  void OnClickTgInvitePlayer(bool isOn);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SendLockInvite();
  // The popup's panel, which the animations move: its first child.
  engine::Node* Panel() const;

  engine::Handle<engine::Toggle> _tgLockInviteTeam, _tgLockInvitePlayer;
  engine::Handle<engine::Node> _objIvtTeamOn, _objIvtTeamOff, _objIvtPlayerOn, _objIvtPlayerOff;
  engine::Handle<engine::Button> _btnClosePopup, _btnSetting, _btnGiftCode;  // optional
  engine::Handle<engine::Button> _btnEnglish, _btnVietnamese;                // optional
  engine::Handle<engine::Label> _txtTitle;
  engine::Handle<engine::Node> _pnSetting, _pnGiftCode;
  std::string _btnSelected = "ui/setting_tab_on", _btnNonSelect = "ui/setting_tab_off";
  engine::Handle<engine::Animator> _myAnim;
};

}  // namespace framework
