// The home controller's answers against a scripted server: each reply uses
// its own request's credentials, refusals change nothing, and the view hears
// exactly one call an answer.
#include "entry/home_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "entry/i_home_view.h"
#include "framework/config/server_data_config.h"
#include "framework/config/user_info.h"
#include "framework/core/i_scene_view.h"
#include "framework/core/i_view.h"
#include "network/client/client_fixture.h"
#include "network/room/network_client_link.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/pay/pay_messages.h"
#include "protocol/udt/udt_messages.h"

namespace {

using framework::ClientConfig;
using network_testing::Answer;

// Records what the controller asks of its view.
struct RecordingHomeView : framework::IView, framework::ISceneView, entry::IHomeView {
  // The empty overrides leave no trace in `calls`. A test that compares the whole list would
  // therefore not notice one of them being called.
  void ShowLogin(const std::string&) override {}
  void OnReconnected() override {}
  void HideReconnecting() override {}
  void OpenReconnecting() override {}
  void OpenRetryPopup() override { calls.push_back("retry"); }
  void OpenLoadingProgress() override {}
  void HideLoadingProgress() override {}
  void ShowLoginError(const std::string& text) override { calls.push_back("login error: " + text); }
  void ShowRegisterError(const std::string& text) override { calls.push_back("register error: " + text); }
  void ShowErrorDialog(const std::string& text) override { calls.push_back("dialog: " + text); }
  // Reads the stored user name at the moment of the call, so the recorded text also proves that
  // the name was stored before the view was told.
  void OnLoginSuccess() override { calls.push_back("signed in as " + ClientConfig::UserInfo::UNAME()); }
  void ShowCaptchaImage(const std::string& url) override { calls.push_back("captcha " + url); }
  // The suffix appears only when the server sent a text: "sign in a/b" without one, "sign in a/b
  // after Welcome!" with it.
  void OnRegisterSuccess(const std::string& text, const std::string& user,
                         const std::string& password) override {
    calls.push_back("sign in " + user + "/" + password + (text.empty() ? "" : " after " + text));
  }
  void OnConnectSuccess() override { calls.push_back("connected"); }
  void OnInputGiftCodeSuccess(std::int64_t ruby) override { calls.push_back("ruby " + std::to_string(ruby)); }
  // In order of arrival and never cleared, so each test compares everything the view heard since
  // the controller started.
  std::vector<std::string> calls;
};

// Runs a real controller over a NetworkClientLink, with the fixture's peer in the server's place.
// A test sends a request through `controller_`, finds its sender id with SenderOf, answers it with
// Reply and then reads `view_.calls` and the stored user info.
class HomeControllerTest : public network_testing::ClientFixture {
 protected:
  // The link is made current and the client is ready before the controller starts. The same
  // recorder serves as both view arguments, so calls through either interface land in one list.
  void SetUp() override {
    ClientFixture::SetUp();
    framework::NetworkLink::SetCurrent(&link_);
    StartReady();
    controller_ = std::make_shared<entry::HomeController>(view_, view_);
    controller_->StartController();
  }
  // The controller is stopped and released while the client of the base fixture still exists.
  void TearDown() override {
    controller_->StopController();
    controller_.reset();
    ClientFixture::TearDown();
  }
  // The sender id of the last request sent with `code`.
  std::int32_t SenderOf(std::uint8_t code, int nth = -1) {
    // An `nth` of 0 or more picks among the requests with this code, counted from 0 in sending
    // order, and at() throws if there are too few. The default takes the last one, so at least one
    // must have been sent.
    std::vector<std::int32_t> senders;
    for (const auto& sent : Peer().sent) {
      if (sent.code == code) senders.push_back(*sent.parameters.Find(2)->As<std::int32_t>());
    }
    return nth < 0 ? senders.back() : senders.at(static_cast<std::size_t>(nth));
  }
  // The frames let the client deliver the answer, so a test can check the results as soon as this
  // returns.
  void Reply(wire::OperationResponse response) {
    Peer().Reply(std::move(response));
    Frames(3);
  }
  // Builds the answer to one request. Keys 0 to 5 stay as Answer made them, so the defaults in
  // `fields` cannot overwrite the envelope, and only the message's own fields are copied. An empty
  // `text` leaves key 4 unset by this function, which is how a refusal without words is played.
  static wire::OperationResponse WithFields(std::uint8_t code, std::int32_t sender,
                                            const GameProtocol::Protocol::ResponseBase& fields,
                                            std::int16_t error = 0, const std::string& text = "") {
    wire::OperationResponse response = Answer(code, sender, error);
    for (const auto& [key, value] : fields.ToDictionary()) {
      if (key > 5) response.parameters.Set(key, value);
    }
    if (!text.empty()) response.parameters.Set(4, text);
    return response;
  }

  Network::NetworkClientLink link_;
  RecordingHomeView view_;
  std::shared_ptr<entry::HomeController> controller_;
};

// Both requests are out before either is answered. If the controller kept the credentials in one
// shared place, the first answer would store second_player's.
TEST_F(HomeControllerTest, OverlappingLoginsEachStoreTheirOwnCredentials) {
  controller_->Request_LoginATH0("first_player", "first-secret");
  controller_->Request_LoginATH0("second_player", "second-secret");
  GameProtocol::ATH::ATH0_Response answer;
  answer.UserId = 7;
  answer.Nickname = "Fox";
  answer.Coin = 1200;
  answer.Ruby = 35;
  answer.CosmeticId = 3;
  answer.Session = "session-1";
  Reply(WithFields(230, SenderOf(230, 0), answer));
  EXPECT_EQ(ClientConfig::UserInfo::UNAME(), "first_player");
  EXPECT_EQ(ClientConfig::UserInfo::PASSWORD(), "first-secret");
  EXPECT_EQ(ClientConfig::UserInfo::RUBY(), 35);
  // The single CosmeticId of the answer fills both the skin and the cosmetic.
  EXPECT_EQ(ClientConfig::UserInfo::CURRENT_SKIN(), 3);
  EXPECT_EQ(ClientConfig::UserInfo::CURRENT_COSMETIC(), 3);
  // A successful login answer alone does not mark the player as logged in.
  EXPECT_FALSE(ClientConfig::UserInfo::IS_LOGGED_IN());
  // The same answer is sent again with only the sender id changed, so the new name and password
  // can come only from the second request.
  Reply(WithFields(230, SenderOf(230, 1), answer));
  EXPECT_EQ(ClientConfig::UserInfo::UNAME(), "second_player");
  EXPECT_EQ(ClientConfig::UserInfo::PASSWORD(), "second-secret");
  EXPECT_EQ(view_.calls,
            (std::vector<std::string>{"signed in as first_player", "signed in as second_player"}));
}

// The error code picks the place: -1 shows its text on the login panel, 2 opens a dialog. Neither
// stores the name that was tried.
TEST_F(HomeControllerTest, LoginRefusalsGoInlineExceptCodeTwoWhichIsADialog) {
  controller_->Request_LoginATH0("someone", "wrong");
  Reply(
      WithFields(230, SenderOf(230), GameProtocol::ATH::ATH0_Response(), -1, "Wrong user name or password."));
  controller_->Request_LoginATH0("someone", "wrong");
  Reply(WithFields(230, SenderOf(230), GameProtocol::ATH::ATH0_Response(), 2, "Your account is locked."));
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"login error: Wrong user name or password.",
                                                   "dialog: Your account is locked."}));
  EXPECT_TRUE(ClientConfig::UserInfo::UNAME().empty());
}

TEST_F(HomeControllerTest, RegistrationAndQuickPlaySignInWithTheCredentialsTheyProduce) {
  controller_->Request_RegisterATH1("new_player", "pass-one", "", "", "K7RT4");
  controller_->Request_RegisterATH1("other_player", "pass-two", "", "", "K7RT4");
  Reply(WithFields(216, SenderOf(216, 0), GameProtocol::ATH::ATH1_Response()));
  // Error 0 with a text is still a success; the text travels along to the view. The two
  // registrations overlap, so each answer must again find its own name and password.
  Reply(WithFields(216, SenderOf(216, 1), GameProtocol::ATH::ATH1_Response(), 0, "Welcome!"));
  controller_->Request_QuickPlayATH5();
  GameProtocol::ATH::ATH5_TryUser_Response guest;
  // Quick play sends no credentials of its own: the pair to sign in with comes from the answer,
  // unlike registration, where it comes from the request.
  guest.Username = "guest123456";
  guest.Password = "handed-out";
  Reply(WithFields(118, SenderOf(118), guest));
  controller_->Request_RegisterATH1("new_player", "pass-one", "", "", "WRONG");
  Reply(WithFields(216, SenderOf(216), GameProtocol::ATH::ATH1_Response(), -1, "The code does not match."));
  EXPECT_EQ(view_.calls, (std::vector<std::string>{
                             "sign in new_player/pass-one", "sign in other_player/pass-two after Welcome!",
                             "sign in guest123456/handed-out", "register error: The code does not match."}));
}

TEST_F(HomeControllerTest, ARefusedGiftCodeChangesNothingWithOrWithoutAText) {
  ClientConfig::UserInfo::SetCOIN(500);
  ClientConfig::UserInfo::SetRUBY(20);
  GameProtocol::PAY::PAY8_GiftCode_Response refused;
  // A balance inside a refusal is bait: if the controller read it before checking the error, "ruby
  // 999" would show up in the calls.
  refused.Ruby = 999;
  controller_->Request_GiftCode("FAKE", "ABCDE");
  Reply(WithFields(128, SenderOf(128), refused, -1));
  controller_->Request_GiftCode("FAKE", "ABCDE");
  Reply(WithFields(128, SenderOf(128), refused, -1, "That gift code does not exist."));
  GameProtocol::PAY::PAY8_GiftCode_Response granted;
  granted.Ruby = 120;
  controller_->Request_GiftCode("WELCOME100", "ABCDE");
  Reply(WithFields(128, SenderOf(128), granted));
  // Three answers give two calls, because the refusal without a text is silent. The granted 120 is
  // the new balance and not an addition, so the view hears 120 and not 20 + 120 = 140. The coins
  // stay at 500 throughout.
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"dialog: That gift code does not exist.", "ruby 120"}));
  EXPECT_EQ(ClientConfig::UserInfo::COIN(), 500);
}

TEST_F(HomeControllerTest, TheCaptchaIsJudgedByItsText) {
  GameProtocol::ATH::ATH6_Response picture;
  picture.Url = "http://127.0.0.1:1/files/captcha.png";
  controller_->Request_GetCaptchaATH6();
  Reply(WithFields(214, SenderOf(214), picture));
  controller_->Request_GetCaptchaATH6();
  // The error is 0 and the picture's address is filled in, yet the text wins: the view gets a
  // dialog and no second picture.
  Reply(WithFields(214, SenderOf(214), picture, 0, "Too many pictures."));
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"captcha http://127.0.0.1:1/files/captcha.png",
                                                   "dialog: Too many pictures."}));
}

TEST_F(HomeControllerTest, EveryReadyRepeatsTheHandshakeWithoutAVersionPrompt) {
  Peer().Status(1025);  // lost: the client reconnects
  Peer().BecomeReady();
  Frames(2);
  // Guards the back() below, which needs at least one sent request.
  ASSERT_GT(Peer().sent.size(), 0u);
  EXPECT_EQ(Peer().sent.back().code, 215);
  GameProtocol::UDT::UDT0_Response settings;
  // A version far ahead of the client's. The single "connected" call shows that this path does not
  // prompt for an update.
  settings.LatestVersion = "99.0.0";
  settings.OnOffFunction = 1;
  settings.TimePublic = "2030-01-01T00:00:00Z";
  Reply(WithFields(215, SenderOf(215), settings));
  EXPECT_EQ(view_.calls, std::vector<std::string>{"connected"});
  EXPECT_EQ(framework::ServerDataConfig::OnOffFunction, 1);
  // The release date is the splash's alone.
  EXPECT_NE(framework::ServerDataConfig::DateTimeRelease, "2030-01-01T00:00:00Z");
}

}  // namespace
