/*
 * Runs the settings panel used inside a match: two volume sliders, the player's name and avatar,
 * and buttons to leave or close. Start wires the controls and then fills them from the user info
 * and stored preferences. Volume changes, the avatar and leaving go out through SettingHooks, so
 * this panel does not store the volumes itself.
 */
#include "framework/ui/setting_ingame.h"

#include "engine/scene/binder.h"
#include "engine/services/localisation.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/config/client_language.h"
#include "framework/config/user_info.h"
#include "framework/core/framework_hooks.h"
#include "framework/core/string_const.h"
#include "framework/ui/setting_hooks.h"

namespace framework {

void SettingIngame::Bind(engine::Binder& binder) {
  binder.Bind("slideSound", _slideSound).Bind("slideMusic", _slideMusic);
  // These two buttons may be left out of a layout; InitOnClick tests for them.
  binder.Bind("btnLogout", _btnLogout, true).Bind("btnClose", _btnClose, true);
  binder.Bind("txtPlayerName", _txtPlayerName).Bind("imgPlayerAvatar", _imgPlayerAvatar);
  // Offered by name, so that a layout can call it; the argument is ignored.
  binder.Method("ShowToastCommingSoon", [this](std::string_view) { ShowToastCommingSoon(); });
}

void SettingIngame::Start() { InitOnClick(); }

void SettingIngame::InitOnClick() {
  _slideSound->AddListener([this](float value) { OnChangeVolumSound(value); });
  _slideMusic->AddListener([this](float value) { OnChangeVolumMusic(value); });
  if (_btnLogout) _btnLogout->AddListener([this] { OnClickLogout(); });
  if (_btnClose) _btnClose->AddListener([this] { GetNode().SetActive(false); });
  // Player text, shown as typed.
  _txtPlayerName->SetLiteral(true);
  _txtPlayerName->SetText(ClientConfig::UserInfo::DISPLAY_NAME());
  SettingHooks::Call(SettingHooks::Current().load_avatar, "the avatar", *_imgPlayerAvatar,
                     ClientConfig::UserInfo::AVATAR());
  const auto& stored = engine::Preferences::Player();
  // The listeners are already in place, so a change notified by SetValue reaches the volume hooks.
  // A volume not yet stored falls back to the default.
  _slideSound->SetValue(stored.GetFloat("VolumSound", kDefaultVolum));
  _slideMusic->SetValue(stored.GetFloat("VolumMusic", kDefaultVolum));
}

void SettingIngame::ShowToastCommingSoon() {
  // A copy is called, so the hook may be replaced while it runs.
  auto show = FrameworkHooks::Current().show_dialog;
  std::string text = ClientConfig::Language::Table().Term(StringConst::COMMON_STATE_COMING_SOON);
  if (show) {
    show(text, nullptr);
  } else {
    engine::Log::Warning("Setting", "no dialog service to say '{}'", text);
  }
}

void SettingIngame::OnChangeVolumSound(float volum) {
  SettingHooks::Call(SettingHooks::Current().set_volum_sound, "the sound volume", volum);
}

void SettingIngame::OnChangeVolumMusic(float volum) {
  SettingHooks::Call(SettingHooks::Current().set_volum_music, "the music volume", volum);
}

void SettingIngame::OnClickLogout() {
  // Despite its name, this button leaves the match for the lobby; it does not call request_logout.
  SettingHooks::Call(SettingHooks::Current().go_to_lobby, "leaving the match");
}

}  // namespace framework
