/*
 * Builds the lobby and match settings panels from layout strings and checks what they store, show
 * and send to the rest of the game. SetUp replaces the outside calls with lambdas that append to
 * the fixture's lists, and it must do so before a panel is shown, because the panels already call
 * out as they start. A test then works a widget and compares the lists, the stored preferences and
 * the visible nodes. The lambdas hold a pointer to the fixture, so TearDown resets the setting
 * hooks before the rest is taken down.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/anim/animator.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/config/client_language.h"
#include "framework/config/user_info.h"
#include "framework/ui/setting_hooks.h"
#include "framework/ui/setting_ingame.h"
#include "framework/ui/setting_lobby.h"
#include "framework/ui_fixture.h"
#include "support/expect_log.h"

namespace {

using framework::SettingHooks;

constexpr const char* kLobby = R"(
<node name="SettingLobby" anchor="stretch">
  <node name="Panel" anchor="stretch">
    <label name="txtTitle" text="SETTING" anchor="top" size="800 80"/>
    <button name="btnClosePopup" anchor="top-right" size="96 96"/>
    <button name="btnSetting" text="Settings" anchor="top-left" size="300 100"/>
    <button name="btnGiftCode" text="Gift code" anchor="top-left" pos="320 0" size="280 88"/>
    <node name="pnSetting" anchor="stretch">
      <image name="imgPlayerAvatar" size="200 200"/>
      <label name="txtPlayerName" text="" size="300 60"/>
      <slider name="slideSound" value="0.4" size="600 40"/>
      <slider name="slideMusic" value="0.4" pos="0 -100" size="600 40"/>
      <node name="objIvtTeamOn" active="false"/>
      <node name="objIvtTeamOff"/>
      <toggle name="tgLockInviteTeam" look="switch" text="All" pos="0 -200" size="600 88"/>
      <node name="objIvtPlayerOn" active="false"/>
      <node name="objIvtPlayerOff"/>
      <toggle name="tgLockInvitePlayer" look="switch" text="Guests" pos="0 -300" size="600 88"/>
      <button name="btnLogout" text="Log out" pos="0 -400" size="300 100"/>
      <button name="btnEnglish" text="English" pos="-400 -400" size="300 100"/>
      <button name="btnVietnamese" text="Vietnamese" pos="400 -400" size="300 100"/>
    </node>
    <node name="pnGiftCode" active="false" anchor="stretch"/>
  </node>
  <component type="CanvasGroup"/>
  <component type="Animator" file="anims/settings.xml"/>
  <component type="SettingLobby" btnSelected="ui/tab_on" btnNonSelect="ui/tab_off"/>
</node>)";

// This panel has no invitation switches, tabs or Animator. Its btnLogout shares its name with the
// lobby's button but leads elsewhere, which the tests keep apart by separate counters.
constexpr const char* kIngame = R"(
<node name="SettingIngame" anchor="stretch">
  <image name="imgPlayerAvatar" size="200 200"/>
  <label name="txtPlayerName" text="" size="300 60"/>
  <slider name="slideSound" value="0.4" size="600 40"/>
  <slider name="slideMusic" value="0.4" pos="0 -100" size="600 40"/>
  <button name="btnLogout" text="Leave" pos="0 -300" size="300 100"/>
  <button name="btnClose" text="X" pos="0 300" size="100 100"/>
  <component type="SettingIngame"/>
</node>)";

// The panels with every outside call recorded.
class SettingPanelsTest : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The layouts name these components by type, so they must be registered before either layout
    // is shown.
    auto& registry = engine::ComponentRegistry::Global();
    registry.Add<framework::SettingIngame>();
    registry.Add<framework::SettingLobby>();
    // The animation is copied from the source assets rather than made up here, so the closing test
    // runs against the real states and timing.
    folder_.Write("anims/settings.xml",
                  testing_support::ScratchFolder::Read(QC_SOURCE_ASSETS "/anims/settings.xml"));
    // One gold pixel: the tabs take the picture's own size.
    static constexpr char kPixel[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08"
        "\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\x7f\xd4\xf6\x3f\x00"
        "\x07\xc9\x03\x01\x01\x34\x2a\x80\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    // The bytes contain zeros, so the length has to be given explicitly. One is taken off because
    // sizeof also counts the terminating zero of the literal.
    for (const char* picture : {"ui/tab_on.png", "ui/tab_off.png"})
      folder_.Write(picture, std::string_view(kPixel, sizeof kPixel - 1));
    // Each recorder only notes the call and does nothing else, so a list holds the calls in order
    // and its length shows how many were made.
    auto& hooks = SettingHooks::Current();
    hooks.set_volum_sound = [this](float v) { sound_.push_back(v); };
    hooks.set_volum_music = [this](float v) { music_.push_back(v); };
    hooks.load_avatar = [this](engine::Image&, const std::string& avatar) { avatars_.push_back(avatar); };
    hooks.go_to_lobby = [this] { ++lobby_; };
    hooks.request_logout = [this] { ++logouts_; };
    hooks.request_change_language = [this](const std::string& lang) { languages_.push_back(lang); };
    hooks.request_lock_invite = [this](bool all, bool friends) { locks_.emplace_back(all, friends); };
    framework::FrameworkHooks::Current().show_dialog =
        [this](const std::string& text, const std::function<void()>&) { dialogs_.push_back(text); };
  }
  void TearDown() override {
    SettingHooks::Reset();
    UiFixture::TearDown();
  }
  // The frame after Show() lets the panel start, which is when stored choices and volumes are
  // applied. Tests may therefore look at the lists directly after this call.
  engine::Node& Lobby() {
    engine::Node& node = Show("setting_lobby", kLobby);
    host_->Frame(kFrame);
    return node;
  }
  template <typename T>
  static T& Part(engine::Node& root, const char* name) {
    engine::Node* node = root.FindDescendant(name);
    EXPECT_NE(node, nullptr) << name;
    return *node->GetComponent<T>();
  }
  static bool Shown(engine::Node& root, const char* name) { return root.FindDescendant(name)->ActiveSelf(); }
  // The fallback of -1 keeps a key that was never written apart from a stored 0 (off) or 1 (on).
  static int Stored(const char* key) { return engine::Preferences::Player().GetInt(key, -1); }

  std::vector<float> sound_, music_;
  std::vector<std::string> avatars_, languages_, dialogs_;
  std::vector<std::tuple<bool, bool>> locks_;  // (lock_all: guests, lock_friend: all)
  int lobby_ = 0, logouts_ = 0;
};

TEST_F(SettingPanelsTest, RefusingAllInvitationsImpliesGuestsAndSendsOnce) {
  engine::Node& popup = Lobby();
  EXPECT_TRUE(locks_.empty()) << "both stored off and both switches off: nothing to send";
  auto& all = Part<engine::Toggle>(popup, "tgLockInviteTeam");
  auto& guests = Part<engine::Toggle>(popup, "tgLockInvitePlayer");

  // One flip changes two switches and two stored keys but must send a single message. The guest
  // switch is turned on by the panel here, and that change must not be sent a second time.
  all.SetIsOn(true);
  EXPECT_TRUE(guests.IsOn());
  EXPECT_EQ(locks_, (std::vector<std::tuple<bool, bool>>{{true, true}}));
  EXPECT_EQ(Stored("ChanMoiDoi"), 1);
  EXPECT_EQ(Stored("ChanDoiLa"), 1);
  EXPECT_TRUE(Shown(popup, "objIvtTeamOn"));
  EXPECT_FALSE(Shown(popup, "objIvtTeamOff"));
  EXPECT_TRUE(Shown(popup, "objIvtPlayerOn"));

  // While all invitations are refused, guests are refused too, so turning this switch off changes
  // neither the stored 1 nor the visible On node.
  guests.SetIsOn(false);  // implied by the other: not heard
  EXPECT_EQ(locks_.size(), 1u);
  EXPECT_EQ(Stored("ChanDoiLa"), 1);
  EXPECT_TRUE(Shown(popup, "objIvtPlayerOn"));

  // Turning the guest switch on again sends nothing either: after the next line the count is 2,
  // one message for refusing all and one for lifting it.
  guests.SetIsOn(true);
  all.SetIsOn(false);  // the guest switch stays as it is
  // The first value is the guest refusal, the second the refusal of all. Lifting the wider one
  // leaves (true, false), so guests are still turned away.
  EXPECT_EQ(locks_.back(), std::make_tuple(true, false));
  EXPECT_EQ(locks_.size(), 2u);
  EXPECT_EQ(Stored("ChanMoiDoi"), 0);
  EXPECT_TRUE(Shown(popup, "objIvtTeamOff"));

  // With the wider refusal gone this switch is heard again, and the same action that was ignored
  // above now stores 0 and sends (false, false).
  guests.SetIsOn(false);
  EXPECT_EQ(locks_.back(), std::make_tuple(false, false));
  EXPECT_EQ(Stored("ChanDoiLa"), 0);
  EXPECT_TRUE(Shown(popup, "objIvtPlayerOff"));
}

TEST_F(SettingPanelsTest, StoredRefusalsAreRestoredAndSentAgainAtStart) {
  struct Case {
    int all, guests;
    std::vector<std::tuple<bool, bool>> sent;
  };
  const Case cases[] = {
      {1, 0, {{true, true}}},
      {1, 1, {{true, true}}},
      {0, 1, {{true, false}}},
  };
  // A stored pair of all = 1 and guests = 0 comes back as (true, true), because refusing all
  // implies refusing guests. The guest switch therefore ends up on in all three cases.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.all << " " << c.guests);
    engine::Preferences::Player().SetInt("ChanMoiDoi", c.all);
    engine::Preferences::Player().SetInt("ChanDoiLa", c.guests);
    // The choices are written before the restart and read by the panel after it, so they have to
    // survive in the preferences. Clearing the list then leaves only what the panel sends as it
    // starts, which must be one message even when two switches are restored.
    Restart();
    locks_.clear();
    engine::Node& popup = Lobby();
    EXPECT_EQ(locks_, c.sent);
    EXPECT_EQ(Part<engine::Toggle>(popup, "tgLockInviteTeam").IsOn(), c.all == 1);
    EXPECT_TRUE(Part<engine::Toggle>(popup, "tgLockInvitePlayer").IsOn());
    popup.Destroy();
  }
}

TEST_F(SettingPanelsTest, VolumesStartFromTheStoredOnesAndGoToTheSoundManager) {
  // The stored 0.7 moves the slider away from its 0.4, and that change reports the volume exactly
  // once. Music has no stored value, so its slider stays put and nothing is sent until the test
  // moves it to 0.25.
  engine::Preferences::Player().SetFloat("VolumSound", 0.7f);
  engine::Node& popup = Lobby();
  EXPECT_EQ(sound_, std::vector<float>{0.7f});
  EXPECT_TRUE(music_.empty()) << "the default equals the slider's value";
  EXPECT_FLOAT_EQ(Part<engine::Slider>(popup, "slideSound").Value(), 0.7f);
  EXPECT_FLOAT_EQ(Part<engine::Slider>(popup, "slideMusic").Value(), 0.4f);
  Part<engine::Slider>(popup, "slideMusic").SetValue(0.25f);
  EXPECT_EQ(music_, std::vector<float>{0.25f});
}

TEST_F(SettingPanelsTest, ThePlayerShowsAsTypedAndButtonsReachTheLobby) {
  // The name contains something that looks like markup. It has to appear letter for letter, so the
  // shown text is compared and not just the text that was set.
  framework::ClientConfig::UserInfo::SetDISPLAY_NAME("<b>Thảo</b>");
  framework::ClientConfig::UserInfo::SetAVATAR("7");
  engine::Node& popup = Lobby();
  EXPECT_EQ(Part<engine::Label>(popup, "txtPlayerName").ShownText(), "<b>Thảo</b>");
  EXPECT_EQ(avatars_, std::vector<std::string>{"7"});
  Part<engine::Button>(popup, "btnVietnamese").Click();
  Part<engine::Button>(popup, "btnEnglish").Click();
  EXPECT_EQ(languages_, (std::vector<std::string>{"vn", "en"}));
  Part<engine::Button>(popup, "btnLogout").Click();
  EXPECT_EQ(logouts_, 1);
  EXPECT_EQ(lobby_, 0) << "the lobby's logout is not the match's";
}

TEST_F(SettingPanelsTest, TabsSwapPagesTitlesPicturesAndLabelColours) {
  engine::Node& popup = Lobby();
  // The settings page is the one open at first, so this click has to change the title, both pages,
  // both tab pictures and both caption colours together.
  Part<engine::Button>(popup, "btnGiftCode").Click();
  EXPECT_EQ(Part<engine::Label>(popup, "txtTitle").Text(), "GIFTCODE");
  EXPECT_FALSE(Shown(popup, "pnSetting"));
  EXPECT_TRUE(Shown(popup, "pnGiftCode"));
  auto* gift = popup.FindDescendant("btnGiftCode");
  auto* setting = popup.FindDescendant("btnSetting");
  EXPECT_EQ(gift->GetComponent<engine::Image>()->SpriteName(), "ui/tab_on");
  EXPECT_EQ(setting->GetComponent<engine::Image>()->SpriteName(), "ui/tab_off");
  // The layout declares no node called "text"; it is the caption that the button makes from its
  // text attribute. The chosen tab's caption is dark red, the other one white.
  EXPECT_EQ(gift->Find("text")->GetComponent<engine::Label>()->GetColor(),
            (engine::Color{0.45f, 0.05f, 0.05f, 1}));
  EXPECT_EQ(setting->Find("text")->GetComponent<engine::Label>()->GetColor(), engine::Color::White());
  Part<engine::Button>(popup, "btnSetting").Click();
  EXPECT_EQ(Part<engine::Label>(popup, "txtTitle").Text(), "SETTING");
  EXPECT_TRUE(Shown(popup, "pnSetting"));
  EXPECT_FALSE(Shown(popup, "pnGiftCode"));
}

TEST_F(SettingPanelsTest, ClosingAnimatesOutAndShrinksThePanelToNothing) {
  engine::Node& popup = Lobby();
  engine::Node* panel = popup.FindDescendant("Panel");
  Part<engine::Button>(popup, "btnClosePopup").Click();
  // The state is checked before any frame has run, so the click itself must start the hiding
  // animation. The panel's scale is checked only after half a second, once the animation has
  // brought it to zero.
  EXPECT_EQ(popup.GetComponent<engine::Animator>()->CurrentState(), "Setting-Hide");
  Frames(0.5);
  EXPECT_EQ(panel->Scale(), (engine::Vec2{0, 0}));
  // Showing the panel again must restore the full scale within the call, as no frame runs before
  // the check. Without that the panel would still be shrunk to nothing by the earlier hide.
  popup.GetComponent<framework::SettingLobby>()->ShowPopupSetting(true);
  EXPECT_EQ(panel->Scale(), (engine::Vec2{1, 1}));
  EXPECT_EQ(popup.GetComponent<engine::Animator>()->CurrentState(), "Setting-Show");
}

TEST_F(SettingPanelsTest, TheMatchPanelLeavesForTheLobbyAndSaysWhatIsComingSoon) {
  // The dialog's words depend on the language, so it is fixed before the panel is shown; the check
  // below expects the English sentence.
  framework::ClientConfig::Language::SetLANG("en");
  engine::Node& panel = Show("setting_ingame", kIngame);
  host_->Frame(kFrame);
  Part<engine::Button>(panel, "btnLogout").Click();
  EXPECT_EQ(lobby_, 1);
  EXPECT_EQ(logouts_, 0);
  // No widget in this layout leads to this method, so the test calls it directly. Its text arrives
  // through show_dialog, which belongs to the framework's hooks and not to the setting hooks.
  panel.GetComponent<framework::SettingIngame>()->ShowToastCommingSoon();
  EXPECT_EQ(dialogs_, std::vector<std::string>{"Coming soon!"});
  Part<engine::Button>(panel, "btnClose").Click();
  EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(SettingPanelsTest, WithoutALiveLobbyTheButtonsOnlySaySo) {
  // This drops the recorders that SetUp installed, leaving the default hooks in place. Those have
  // no lobby to reach, and a log line is the visible sign that they ran.
  SettingHooks::Reset();
  engine::Node& popup = Lobby();
  // The count is taken after the panel has started, so lines written during its start cannot
  // satisfy the check below.
  auto before = testing_support::LoggedLines().size();
  Part<engine::Button>(popup, "btnLogout").Click();
  Part<engine::Toggle>(popup, "tgLockInviteTeam").SetIsOn(true);
  EXPECT_GT(testing_support::LoggedLines().size(), before);
  EXPECT_EQ(Stored("ChanMoiDoi"), 1) << "the device keeps the choice";
}

}  // namespace
