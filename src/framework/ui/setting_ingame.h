#pragma once
// The in-match settings panel: sound-effect and music volume sliders, the
// player's name and avatar, and a button that leaves the match for the
// lobby. The sliders start at the stored "VolumSound" and "VolumMusic"
// (0.4 when absent) and pass every value to the sound manager unchanged; the
// sound manager stores them. Layout names: slideSound, slideMusic,
// txtPlayerName, imgPlayerAvatar, and the optional btnLogout and btnClose.
// `ShowToastCommingSoon` is bound for the layout's buttons.
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace framework {

class SettingIngame : public engine::Component {
 public:
  QC_COMPONENT(SettingIngame)

  void Bind(engine::Binder& binder) override;

  // A one-button dialog saying that the feature is coming soon.
  void ShowToastCommingSoon();
  void OnChangeVolumSound(float volum);
  void OnChangeVolumMusic(float volum);
  // In a match: back to the lobby.
  virtual void OnClickLogout();

  static constexpr float kDefaultVolum = 0.4f;

 protected:
  // Wires the sliders and buttons, shows the player, then sets the sliders
  // from the stored volumes (a change reaches the sound manager).
  void Start() override;
  void InitOnClick();

  engine::Handle<engine::Slider> _slideSound, _slideMusic;
  engine::Handle<engine::Button> _btnLogout;  // optional
  engine::Handle<engine::Button> _btnClose;   // optional: hides the panel
  engine::Handle<engine::Label> _txtPlayerName;
  engine::Handle<engine::Image> _imgPlayerAvatar;
};

}  // namespace framework
