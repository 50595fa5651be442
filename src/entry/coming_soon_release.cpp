/*
 * Runs the countdown to the release date and slides the gift-code block in and out. Start launches
 * CountDown, which sets the waiting layout, rewrites the time about once a second and ends in
 * Released; a date already past goes there directly. The buttons work apart from it: redeeming a
 * code and refreshing the captcha go through HomeView, looked up at the press, so they do nothing
 * while there is none.
 */
#include "entry/coming_soon_release.h"

#include "engine/anim/tween.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/device.h"
#include "engine/services/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "entry/home_view.h"
#include "entry/release_countdown.h"
#include "framework/config/server_data_config.h"
#include "framework/config/user_info.h"
#include "framework/core/instance_slot.h"

namespace entry {
namespace {

constexpr float kGiftCodeOut = -2000;  // design pixels along x, off the screen
constexpr float kGiftCodeInSeconds = 0.5f;
constexpr float kGiftCodeOutSeconds = 0.3f;

framework::InstanceSlot<ComingSoonRelease>& Slot() {
  static framework::InstanceSlot<ComingSoonRelease> slot;
  return slot;
}

std::int64_t SecondsUntil(std::int64_t utc_milliseconds) {
  std::int64_t left = utc_milliseconds - engine::WallClock::UtcMilliseconds();
  // Rounds up, so a part of a second still counts: 1 ms left gives 1, 1001 ms gives 2. Zero
  // therefore means the moment has been reached, and CountDown does not release early.
  return left <= 0 ? 0 : (left + 999) / 1000;
}

}  // namespace

ComingSoonRelease* ComingSoonRelease::Instance() { return Slot().Get(); }

void ComingSoonRelease::Bind(engine::Binder& binder) {
  binder.Bind("ObjComingSon", ObjComingSon).Bind("Login", ObjLoginPanel);
  binder.Bind("ObjGifcodePanel", ObjGifcodePanel).Bind("RectInputLogin", RectInputLogin);
  binder.Bind("RectInputRegister", RectInputRegister).Bind("TxtTimeDown", TxtTimeDown);
  binder.Bind("TxtPlayerName", TxtPlayerName).Bind("TxtPlayerMoney", TxtPlayerMoney);
  binder.Bind("InputGiftCode", InputGiftCode).Bind("InputCapcha", InputCapcha).Bind("ImgCapcha", ImgCapcha);
  binder.Bind("BtnRefreshCapcha", BtnRefreshCapcha).Bind("BtnLogout", BtnLogout);
  binder.Bind("BtnNapCode", BtnNapCode).Bind("BtnFanpage", BtnFanpage);
  // The last argument marks this button as optional, hence the test in Start before a listener is
  // added.
  binder.Bind("BtnOpenGiftCode", BtnOpenGiftCode, true);
}

// Claimed here and given back in OnDestroy, so Instance() finds this object between the two.
void ComingSoonRelease::Awake() { Slot().Claim(*this); }

void ComingSoonRelease::OnDestroy() { Slot().Release(*this); }

void ComingSoonRelease::Start() {
  TxtPlayerName->SetLiteral(true);
  StartRoutine(CountDown());
  BtnRefreshCapcha->AddListener([] {
    if (HomeView* home = HomeView::Instance()) home->BtnRefreshCaptchaClicked();
  });
  BtnLogout->AddListener([this] { HideGiftCodePanel(); });
  BtnNapCode->AddListener([this] {
    if (HomeView* home = HomeView::Instance())
      home->RequestGiftCode(InputGiftCode->Text(), InputCapcha->Text());
  });
  BtnFanpage->AddListener([] { engine::Device::OpenUrl(framework::ServerDataConfig::EventUrl); });
  if (BtnOpenGiftCode) BtnOpenGiftCode->AddListener([this] { ShowGiftCodePanel(); });
}

engine::Routine ComingSoonRelease::CountDown() {
  std::optional<std::int64_t> release = ParseReleaseDate(framework::ServerDataConfig::DateTimeRelease);
  // A date that does not read leaves the layout as the scene made it.
  if (!release) co_return;
  std::int64_t left = SecondsUntil(*release);
  if (left > 0) {
    ObjComingSon->SetActive(true);
    RectInputLogin->SetAnchoredPosition({0, 0});
    RectInputRegister->SetAnchoredPosition({0, -100});
    is_release_ = false;
    while (left > 0) {
      TxtTimeDown->SetText(CountdownText(left));
      co_await engine::Seconds(1);
      // Measured again from the clock rather than counted down by one, so a late resume skips
      // seconds instead of making the countdown run long.
      left = SecondsUntil(*release);
    }
  }
  Released();
}

void ComingSoonRelease::Released() {
  ObjComingSon->SetActive(false);
  RectInputLogin->SetAnchoredPosition({0, 80});
  RectInputRegister->SetAnchoredPosition({0, 4});
  is_release_ = true;
}

void ComingSoonRelease::HideGiftCodePanel() {
  ObjLoginPanel->SetActive(true);
  gift_code_shown_ = false;
  // Off the screen it also stops taking presses, on the widest screens too.
  engine::Tween::AnchoredX(*ObjGifcodePanel, kGiftCodeOut, kGiftCodeOutSeconds)
      .OnComplete([panel = ObjGifcodePanel] {
        if (panel) panel->SetActive(false);
      });
}

void ComingSoonRelease::ShowGiftCodePanel() {
  HomeView* home = HomeView::Instance();
  if (home) home->BtnExitSignUpClicked();
  ObjLoginPanel->SetActive(false);
  gift_code_shown_ = true;
  // HideGiftCodePanel leaves the panel inactive, so it is switched on before it slides in from
  // where it was left.
  ObjGifcodePanel->SetActive(true);
  engine::Tween::AnchoredX(*ObjGifcodePanel, 0, kGiftCodeInSeconds);
  TxtPlayerName->SetText(framework::ClientConfig::UserInfo::UNAME());
  TxtPlayerMoney->SetText(std::to_string(framework::ClientConfig::UserInfo::RUBY()));
  if (home) home->BtnRefreshCaptchaClicked();
}

void ComingSoonRelease::UpdateRuby() {
  // Shows the stored balance, so the new value must be in UserInfo before this is called. Both
  // inputs are then emptied and a new captcha is asked for, ready for the next code.
  TxtPlayerMoney->SetText(std::to_string(framework::ClientConfig::UserInfo::RUBY()));
  InputCapcha->SetText("");
  InputGiftCode->SetText("");
  if (HomeView* home = HomeView::Instance()) home->BtnRefreshCaptchaClicked();
}

void ComingSoonRelease::LoadCapcha(const std::string& url) { captcha_.Load(ImgCapcha, url); }

}  // namespace entry
