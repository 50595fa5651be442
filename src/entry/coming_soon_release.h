#pragma once
// The home screen before the public release: a countdown to the date the
// server announced, which moves the login and registration inputs aside
// while it runs, and the gift-code block, where a player redeems a code
// against a captcha through the home view. It has no controller of its own.
//
// Layout names: ObjComingSon, Login (the login panel), ObjGifcodePanel,
// RectInputLogin, RectInputRegister, TxtTimeDown, TxtPlayerName,
// TxtPlayerMoney, InputGiftCode, InputCapcha, ImgCapcha, BtnRefreshCapcha,
// BtnLogout, BtnNapCode, BtnFanpage; optional BtnOpenGiftCode, which opens
// the gift-code block.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "entry/captcha_download.h"

namespace engine {
class Button;
class Image;
class InputField;
class Label;
class Node;
}  // namespace engine

namespace entry {

class ComingSoonRelease : public engine::Component {
 public:
  QC_COMPONENT(ComingSoonRelease)

  static ComingSoonRelease* Instance();

  void Bind(engine::Binder& binder) override;

  void ShowGiftCodePanel();
  void UpdateRuby();
  void LoadCapcha(const std::string& url);
  bool IsRelease() const { return is_release_; }
  bool GiftCodeShown() const { return gift_code_shown_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine CountDown();
  void Released();
  void HideGiftCodePanel();

  engine::Handle<engine::Node> ObjComingSon, ObjLoginPanel, ObjGifcodePanel, RectInputLogin,
      RectInputRegister;
  engine::Handle<engine::Label> TxtTimeDown, TxtPlayerName, TxtPlayerMoney;
  engine::Handle<engine::InputField> InputGiftCode, InputCapcha;
  engine::Handle<engine::Image> ImgCapcha;
  engine::Handle<engine::Button> BtnRefreshCapcha, BtnLogout, BtnNapCode, BtnFanpage, BtnOpenGiftCode;
  bool is_release_ = false;
  bool gift_code_shown_ = false;
  CaptchaDownload captcha_;
};

}  // namespace entry
