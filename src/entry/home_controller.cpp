/*
 * Turns the home screen's actions into server requests and hands the answers to the home view.
 * When the network is ready the handshake goes out, and its settings are stored before the view
 * hears of the connection; login, registration, quick play, captcha, language and gift code are
 * separate requests started by their own methods. The answer handlers capture nothing: they
 * receive the controller as self and reach the view through Home(). Every request is sent with
 * ServerText::Never, and where a server text is shown, these handlers pass it to the view.
 */
#include "entry/home_controller.h"

#include "engine/services/log.h"
#include "entry/i_home_view.h"
#include "framework/config/handshake.h"
#include "framework/config/login_answer.h"
#include "framework/config/third_party_cached_data.h"
#include "framework/config/user_info.h"
#include "framework/core/debug_logger.h"
#include "framework/core/typed_request.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/pay/pay_messages.h"
#include "protocol/udt/udt_messages.h"

namespace entry {
namespace {

using framework::ServerText;
using GameProtocol::ATH::ATH0_Request;
using GameProtocol::ATH::ATH0_Response;
using GameProtocol::ATH::ATH1_Request;
using GameProtocol::ATH::ATH1_Response;
using GameProtocol::ATH::ATH4_LoginFacebook_Request;
using GameProtocol::ATH::ATH4_LoginFacebook_Response;
using GameProtocol::ATH::ATH5_TryUser_Request;
using GameProtocol::ATH::ATH5_TryUser_Response;
using GameProtocol::ATH::ATH6_Request;
using GameProtocol::ATH::ATH6_Response;
using GameProtocol::PAY::PAY8_GiftCode_Request;
using GameProtocol::PAY::PAY8_GiftCode_Response;
using GameProtocol::UDT::UDT0_Request;
using GameProtocol::UDT::UDT0_Response;
using GameProtocol::UDT::UDT1_Language_Request;
using GameProtocol::UDT::UDT1_Language_Response;

constexpr std::string_view kTag = "HomeController";
// The login answer's code that the server means for a dialog rather than the inline box.
constexpr std::int16_t kDialogError = 2;

void Trace(std::string_view text) { framework::DebugLogger::Log(kTag, text); }

// An absent text becomes an empty one, so the view and UserInfo get plain strings and a test for
// empty covers both cases.
std::string TextOf(const wire::Text& text) { return text.value_or(""); }

}  // namespace

// Only the address of the view is kept, so the view must still exist whenever an answer handler
// calls Home().
HomeController::HomeController(framework::ISceneView& scene, IHomeView& home)
    : framework::ScreenController(scene), home_(&home) {}

IHomeView& HomeController::Home() const { return *home_; }

void HomeController::HandleNetworkReady(const std::any& message) {
  // The base class handles the message first; the handshake is this screen's addition.
  framework::ScreenController::HandleNetworkReady(message);
  Trace("HOMECONTROLLER HandleNetworkReady, NO RECONNECT, CONNECT TO MASTER SERVER");
  framework::SendRequest<UDT0_Response>(
      *this, framework::HandshakeRequest(),
      {.on_success =
           [](HomeController& self, const UDT0_Response& answer, const UDT0_Request&) {
             // Stored before OnConnectSuccess, so the view can already read the server's settings
             // there.
             framework::StoreServerSettings(answer, false);
             Trace("FIRST CONNECT APP GAME");
             self.Home().OnConnectSuccess();
           },
       .on_error = [](HomeController& self, const UDT0_Response& answer,
                      const UDT0_Request&) { self.Home().ShowErrorDialog(TextOf(answer.ErrorMsg)); },
       .server_text = ServerText::Never});
}

void HomeController::HandleNetworkReconnected(const std::any& message) {
  // Apart from the base class's handling this only writes a trace: the handshake is not sent again
  // from here.
  framework::ScreenController::HandleNetworkReconnected(message);
  Trace("HandleNetworkReconnected HandleNetworkReconnected");
}

void HomeController::StoreLogin(const ATH0_Request& asked, const ATH0_Response& answer) {
  using User = framework::ClientConfig::UserInfo;
  // Runs first, so where it and the lines below write the same field, the values below remain.
  framework::StoreLoginAnswer(answer);
  // Name and password come from the request that was answered, not from the input fields, which
  // may have changed while the answer was on its way.
  User::SetUNAME(TextOf(asked.Username));
  User::SetPASSWORD(TextOf(asked.Password));
  User::SetUSER_ID(answer.UserId);
  User::SetDISPLAY_NAME(TextOf(answer.Nickname));
  User::SetAVATAR(TextOf(answer.Avatar));
  User::SetPHONE(TextOf(answer.Phone));
  User::SetRANK(answer.Rank);
  User::SetIS_LOGGED_IN(false);
  User::SetSESSION(TextOf(answer.Session));
  User::SetGEM(answer.Gems);
}

void HomeController::Request_LoginATH0(const std::string& username, const std::string& password) {
  ATH0_Request request;
  request.Username = username;
  request.Password = password;
  // Token and session are whatever UserInfo holds from before; a successful answer then replaces
  // the session in StoreLogin.
  request.Token = framework::ClientConfig::UserInfo::TOKEN();
  request.Session = framework::ClientConfig::UserInfo::SESSION();
  framework::SendRequest<ATH0_Response>(
      *this, request,
      {.on_success =
           [](HomeController& self, const ATH0_Response& answer, const ATH0_Request& asked) {
             // UserInfo is filled before the view is told, so OnLoginSuccess already finds this
             // player's data there.
             StoreLogin(asked, answer);
             self.Home().OnLoginSuccess();
           },
       .on_error =
           [](HomeController& self, const ATH0_Response& answer, const ATH0_Request&) {
             // Code 2 opens a dialog; any other code, such as 1, puts the text in the login box.
             if (answer.ErrorCode == kDialogError) {
               self.Home().ShowErrorDialog(TextOf(answer.ErrorMsg));
             } else {
               self.Home().ShowLoginError(TextOf(answer.ErrorMsg));
             }
           },
       .server_text = ServerText::Never});
}

void HomeController::Request_RegisterATH1(const std::string& username, const std::string& password,
                                          const std::string& nickname, const std::string& email,
                                          const std::string& captcha) {
  ATH1_Request request;
  request.Username = username;
  request.Password = password;
  request.Nickname = nickname;
  request.Email = email;
  request.Captcha = captcha;
  framework::SendRequest<ATH1_Response>(
      *this, request,
      {.on_success =
           [](HomeController& self, const ATH1_Response& answer, const ATH1_Request& asked) {
             // The account's name and password are taken from the request, since the player chose
             // them. ErrorMsg also carries the server's text on success and is handed on as it is.
             self.Home().OnRegisterSuccess(TextOf(answer.ErrorMsg), TextOf(asked.Username),
                                           TextOf(asked.Password));
           },
       .on_error = [](HomeController& self, const ATH1_Response& answer,
                      const ATH1_Request&) { self.Home().ShowRegisterError(TextOf(answer.ErrorMsg)); },
       .server_text = ServerText::Never});
}

void HomeController::Request_LoginFacebookATH4(const std::string& id, const std::string& firstName,
                                               const std::string& lastName, const std::string& avatar,
                                               const std::string& token) {
  ATH4_LoginFacebook_Request request;
  request.FacebookId = id;
  request.FirstName = firstName;
  request.LastName = lastName;
  request.Avatar = avatar;
  request.TokenFakebook = token;
  framework::SendRequest<ATH4_LoginFacebook_Response>(
      *this, request,
      {.on_success =
           [](HomeController& self, const ATH4_LoginFacebook_Response& answer,
              const ATH4_LoginFacebook_Request&) {
             // Here the server's answer names the account, so the name and password come from it
             // and not from the request. The view gets them through the same call as after a
             // registration.
             self.Home().OnRegisterSuccess(TextOf(answer.ErrorMsg), TextOf(answer.Username),
                                           TextOf(answer.Password));
             // Cleared only on success; after an error the cached Facebook data stays.
             framework::ThirdPartyCachedData::FacebookCache::ClearCacheInfo();
           },
       .on_error =
           [](HomeController& self, const ATH4_LoginFacebook_Response& answer,
              const ATH4_LoginFacebook_Request&) { self.Home().ShowErrorDialog(TextOf(answer.ErrorMsg)); },
       .server_text = ServerText::Never});
}

void HomeController::Request_QuickPlayATH5() {
  // The request carries no fields: the server picks the account and returns its name and password,
  // which go to the view like those of a registration.
  framework::SendRequest<ATH5_TryUser_Response>(
      *this, ATH5_TryUser_Request(),
      {.on_success =
           [](HomeController& self, const ATH5_TryUser_Response& answer, const ATH5_TryUser_Request&) {
             self.Home().OnRegisterSuccess(TextOf(answer.ErrorMsg), TextOf(answer.Username),
                                           TextOf(answer.Password));
           },
       .on_error = [](HomeController& self, const ATH5_TryUser_Response& answer,
                      const ATH5_TryUser_Request&) { self.Home().ShowErrorDialog(TextOf(answer.ErrorMsg)); },
       .server_text = ServerText::Never});
}

void HomeController::Request_GetCaptchaATH6() {
  // Judged by its text: a server that fails it says why.
  auto judge = [](HomeController& self, const ATH6_Response& answer, const ATH6_Request&) {
    // One handler serves both outcomes, so the text alone decides. A success with a text opens the
    // dialog, and a failure without one still goes on to the picture, with an empty address if the
    // answer has none.
    std::string text = TextOf(answer.ErrorMsg);
    if (!text.empty()) {
      self.Home().ShowErrorDialog(text);
    } else {
      self.Home().ShowCaptchaImage(TextOf(answer.Url));
    }
  };
  framework::SendRequest<ATH6_Response>(
      *this, ATH6_Request(), {.on_success = judge, .on_error = judge, .server_text = ServerText::Never});
}

void HomeController::Request_ChangeLanguageUDT1(const std::string& lang) {
  UDT1_Language_Request request;
  request.Language = lang;
  // No handlers are given, so neither a success nor a refusal changes anything on this screen.
  framework::SendRequest<UDT1_Language_Response>(*this, request, {.server_text = ServerText::Never});
}

void HomeController::Request_GiftCode(const std::string& gift, const std::string& capcha) {
  PAY8_GiftCode_Request request;
  request.GiftCode = gift;
  request.Captcha = capcha;
  // A refusal changes nothing, with or without a text.
  framework::SendRequest<PAY8_GiftCode_Response>(
      *this, request,
      {.on_success =
           [](HomeController& self, const PAY8_GiftCode_Response& answer, const PAY8_GiftCode_Request&) {
             std::string text = TextOf(answer.ErrorMsg);
             // A text on a successful answer counts as a message to the player: the dialog opens
             // and OnInputGiftCodeSuccess is not called. Only an answer without a text passes its
             // Ruby value on to the view.
             if (!text.empty()) {
               self.Home().ShowErrorDialog(text);
             } else {
               self.Home().OnInputGiftCodeSuccess(answer.Ruby);
             }
           },
       .on_error =
           [](HomeController& self, const PAY8_GiftCode_Response& answer, const PAY8_GiftCode_Request&) {
             std::string text = TextOf(answer.ErrorMsg);
             // A refusal without a text stays silent, so that no empty dialog opens.
             if (!text.empty()) self.Home().ShowErrorDialog(text);
           },
       .server_text = ServerText::Never});
}

}  // namespace entry
