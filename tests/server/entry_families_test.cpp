// What the entry screens need of the local server: the handshake's settings,
// the captcha picture on the HTTP side, registration against it, quick play
// that keeps one guest a device, and gift codes that give once an account.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>
#include <ctime>
#include <optional>

#include "engine/scratch_folder.h"
#include "engine/services/wall_clock.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/pay/pay_messages.h"
#include "protocol/udt/udt_messages.h"
#include "server/server.h"
#include "server/server_client.h"

namespace {

using server_testing::ServerClient;
namespace ATH = GameProtocol::ATH;

// "YYYY-MM-DDTHH:MM:SSZ" in UTC milliseconds.
std::optional<std::int64_t> UtcOf(const std::string& text) {
  std::tm parts{};
  // sscanf returns how many fields it filled, so text that breaks off early, or is empty, gives
  // fewer than six and no time.
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%dZ", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                  &parts.tm_hour, &parts.tm_min, &parts.tm_sec) != 6) {
    return std::nullopt;
  }
  // std::tm counts years from 1900 and months from 0: March 2024 is read as 2024 and 3 and becomes
  // 124 and 2.
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  // timegm takes the parts as UTC whatever the machine's time zone, where mktime would shift them
  // by the local offset.
  return static_cast<std::int64_t>(timegm(&parts)) * 1000;
}

// Runs the server inside the test's own process, with a new data folder for each test. Nothing
// steps the server in the background: a client steps it while it waits for an answer, so one
// thread plays both ends.
class EntryFamilies : public ::testing::Test {
 protected:
  static server::ServerOptions Options(const std::filesystem::path& folder) {
    server::ServerOptions options;
    // Port 0 lets the system pick a free one; the tests read the real numbers back through
    // MasterPort and HttpPort.
    options.port = 0;
    options.data_folder = folder;
    // A fixed code, since a test cannot read the picture. Every picture therefore has the same
    // answer, and a refusal of K7RT4 is never due to a wrong guess.
    options.captcha_code = "K7RT4";
    return options;
  }
  std::unique_ptr<ServerClient> Connect(const std::string& device = "device-1",
                                        const std::string& language = "en") {
    // The lambda captures the fixture and not the server, so a client steps whichever server
    // server_ holds at that moment, even after a test has replaced it.
    auto client = std::make_unique<ServerClient>([this] { server_->Step(std::chrono::milliseconds(1)); });
    EXPECT_TRUE(client->ConnectSealed(fmt::format("127.0.0.1:{}", server_->MasterPort())));
    GameProtocol::UDT::UDT0_Request handshake;
    handshake.Version = "0.1.0";
    handshake.DeviceID = device;
    handshake.Language = language;
    // Holds the answer to the latest Connect only; a second connection overwrites it.
    handshake_ = GameProtocol::UDT::UDT0_Response(client->Ask(215, handshake.ToDictionary())->parameters);
    return client;
  }
  // Response comes first so that a caller names it alone and Request is deduced. With no answer
  // the test is marked as failed and goes on with a default response, rather than dereferencing
  // nothing.
  template <class Response, class Request>
  Response Ask(ServerClient& client, const Request& request) {
    auto answer = client.Ask(request.OpCode, request.ToDictionary());
    EXPECT_TRUE(answer.has_value());
    return answer ? Response(answer->parameters) : Response();
  }
  ATH::ATH1_Response Register(ServerClient& client, const std::string& name, const std::string& captcha) {
    ATH::ATH1_Request request;
    request.Username = name;
    request.Password = "river-stone";
    request.Captcha = captcha;
    return Ask<ATH::ATH1_Response>(client, request);
  }
  ATH::ATH0_Response SignIn(ServerClient& client, const std::string& name, const std::string& password) {
    ATH::ATH0_Request request;
    request.Username = name;
    request.Password = password;
    return Ask<ATH::ATH0_Response>(client, request);
  }

  testing_support::ScratchFolder folder_;
  // Declared after folder_ and so destroyed before it: the server is gone by the time its data
  // folder is removed.
  std::unique_ptr<server::Server> server_ = std::make_unique<server::Server>(Options(folder_.Path()));
  GameProtocol::UDT::UDT0_Response handshake_;
};

TEST_F(EntryFamilies, TheHandshakeOpensOnlyTheSocialFeatureAndAReleaseInThePast) {
  auto client = Connect();
  EXPECT_EQ(handshake_.OnOffFunction, 1);
  EXPECT_EQ(handshake_.LatestVersion, "0.1.0");
  EXPECT_GT(handshake_.RubyChangNickname, 0);
  EXPECT_FALSE(handshake_.EventUrl.value_or("").empty());
  auto release = UtcOf(handshake_.TimePublic.value_or(""));
  ASSERT_TRUE(release.has_value()) << handshake_.TimePublic.value_or("");
  EXPECT_LT(*release, engine::WallClock::UtcMilliseconds());

  // A folder of its own, because the first server is still alive while the second is being built:
  // the assignment releases the old one only after make_unique returns.
  server::ServerOptions later = Options(folder_.Path() / "later");
  later.release_in_seconds = 3600;
  server_ = std::make_unique<server::Server>(later);
  client = Connect();
  release = UtcOf(handshake_.TimePublic.value_or(""));
  ASSERT_TRUE(release.has_value());
  // An hour ahead in milliseconds, with five seconds of slack for the time between starting the
  // server and reading the clock.
  EXPECT_NEAR(static_cast<double>(*release - engine::WallClock::UtcMilliseconds()), 3600e3, 5e3);
}

TEST_F(EntryFamilies, RegistrationAnswersTheCaptchaPictureOfItsOwnConnection) {
  auto client = Connect();
  // The right code is refused too, as this connection has not asked for a picture yet. The message
  // is the same as for a wrong guess.
  EXPECT_EQ(Register(*client, "before_any", "K7RT4").ErrorMsg, "The code does not match the picture.");
  auto picture = Ask<ATH::ATH6_Response>(*client, ATH::ATH6_Request());
  ASSERT_EQ(picture.ErrorCode, 0);
  EXPECT_TRUE(picture.ErrorMsg.value_or("").empty());
  // The picture: a 150 x 80 PNG on the HTTP side.
  std::string url = picture.Url.value_or("");
  std::string base = fmt::format("http://127.0.0.1:{}", server_->HttpPort());
  // rfind with position 0 can match only at the very start, so this tests that the address begins
  // with the server's own HTTP base; the rest of it is the path to fetch.
  ASSERT_EQ(url.rfind(base, 0), 0u) << url;
  httplib::Client web(base);
  // Get blocks this thread, the one that steps the server, so the HTTP side has to answer without
  // any Step.
  auto fetched = web.Get(url.substr(base.size()));
  ASSERT_TRUE(fetched);
  ASSERT_EQ(fetched->status, 200);
  const std::string& png = fetched->body;
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // A PNG holds its width at byte 16 and its height at byte 20, after the 8-byte signature and the
  // length and type of the first chunk. The casts matter where char is signed: 150 is 0x96, which
  // would otherwise widen to a negative number and spoil the result.
  auto big_endian = [&](std::size_t at) {
    return (std::uint8_t(png[at]) << 24) | (std::uint8_t(png[at + 1]) << 16) |
           (std::uint8_t(png[at + 2]) << 8) | std::uint8_t(png[at + 3]);
  };
  EXPECT_EQ(big_endian(16), 150u);
  EXPECT_EQ(big_endian(20), 80u);

  // Another connection has a picture of its own, or none.
  auto other = Connect("device-2");
  EXPECT_EQ(Register(*other, "other_one", "K7RT4").ErrorCode, -1);

  // A wrong guess keeps the code valid; a short name is refused.
  EXPECT_EQ(Register(*client, "river_otter", "WRONG").ErrorMsg, "The code does not match the picture.");
  // The code is right, in lower case, and the five-letter name is what gets refused. That refusal
  // does not use up the picture, since the next line registers with the same one.
  EXPECT_EQ(Register(*client, "otter", "k7rt4").ErrorMsg, "A user name has 6 to 32 characters.");
  EXPECT_EQ(Register(*client, "river_otter", "k7rt4").ErrorCode, 0);
  // A new picture is needed for the next registration.
  EXPECT_EQ(Register(*client, "river_otter_2", "K7RT4").ErrorCode, -1);
  // With a new picture the captcha passes, so the refusal that follows is about the name, which
  // matches river_otter once case is ignored.
  Ask<ATH::ATH6_Response>(*client, ATH::ATH6_Request());
  EXPECT_EQ(Register(*client, "RIVER_OTTER", "K7RT4").ErrorMsg, "That user name is taken.");

  // The whole login answer, names ignoring case.
  ATH::ATH0_Response account = SignIn(*client, "River_Otter", "river-stone");
  ASSERT_EQ(account.ErrorCode, 0);
  // The fallback "x" tells a missing nickname from an empty one: the field has to be present and
  // empty, as none was given at registration.
  EXPECT_EQ(account.Nickname.value_or("x"), "");
  EXPECT_EQ(account.Level, 1);
  // The level's range includes its lower bound and excludes its upper one.
  EXPECT_LE(account.MinExp, account.Exp);
  EXPECT_LT(account.Exp, account.MaxExp);
  EXPECT_GT(account.MaxPower, 0);
  EXPECT_EQ(account.Avatar, "0");
  EXPECT_FALSE(account.Session.value_or("").empty());
  EXPECT_FALSE(account.Token.value_or("").empty());
  EXPECT_EQ(SignIn(*client, "river_otter", "river-stones").ErrorMsg, "Wrong user name or password.");
}

TEST_F(EntryFamilies, RefusalsSpeakTheLanguageTheClientNamed) {
  auto client = Connect("device-vn", "vn");
  // No picture was asked for here, which is enough to draw the captcha refusal in the handshake's
  // language.
  EXPECT_EQ(Register(*client, "river_otter", "K7RT4").ErrorMsg, "Mã không khớp với hình.");
  EXPECT_EQ(SignIn(*client, "nobody_here", "x").ErrorMsg, "Sai tên đăng nhập hoặc mật khẩu.");
  GameProtocol::UDT::UDT1_Language_Request english;
  english.Language = "en";
  // Changes the language of the open connection; the next refusal follows it without a new
  // handshake.
  Ask<GameProtocol::UDT::UDT1_Language_Response>(*client, english);
  EXPECT_EQ(SignIn(*client, "nobody_here", "x").ErrorMsg, "Wrong user name or password.");
}

TEST_F(EntryFamilies, TheSocialShortcutIsRefusedSinceNoTokenCanBeChecked) {
  auto client = Connect();
  ATH::ATH4_LoginFacebook_Request claim;
  claim.FacebookId = "10001";
  claim.FirstName = "Someone";
  claim.TokenFakebook = "any-token";
  auto answer = Ask<ATH::ATH4_LoginFacebook_Response>(*client, claim);
  EXPECT_NE(answer.ErrorCode, 0);
  EXPECT_EQ(answer.ErrorMsg, "Social sign-in is not available on this server.");
  EXPECT_TRUE(answer.Password.value_or("").empty()) << "no account is handed out";
}

TEST_F(EntryFamilies, QuickPlayKeepsOneGuestADevice) {
  auto client = Connect("device-a");
  // The request is sent with nothing filled in, so the device can only come from the handshake of
  // this connection.
  auto first = Ask<ATH::ATH5_TryUser_Response>(*client, ATH::ATH5_TryUser_Request());
  auto second = Ask<ATH::ATH5_TryUser_Response>(*client, ATH::ATH5_TryUser_Request());
  ASSERT_EQ(first.ErrorCode, 0);
  EXPECT_EQ(first.Username, second.Username);
  // Long enough for the lower limit that registration puts on a user name.
  EXPECT_GE(first.Username.value_or("").size(), 6u);
  // The newest password counts.
  EXPECT_EQ(SignIn(*client, *second.Username, *second.Password).ErrorCode, 0);
  // Asking again gave the same guest a new password, and the earlier one stops working at once.
  EXPECT_EQ(SignIn(*client, *first.Username, *first.Password).ErrorCode, -1);
  auto elsewhere = Connect("device-b");
  auto other = Ask<ATH::ATH5_TryUser_Response>(*elsewhere, ATH::ATH5_TryUser_Request());
  EXPECT_NE(other.Username, first.Username);
}

TEST_F(EntryFamilies, AGiftCodeGivesItsRubyOnceAnAccount) {
  auto client = Connect();
  auto guest = Ask<ATH::ATH5_TryUser_Response>(*client, ATH::ATH5_TryUser_Request());
  // Signing in gives the ruby balance that the later checks are measured against.
  ATH::ATH0_Response account = SignIn(*client, *guest.Username, *guest.Password);
  Ask<ATH::ATH6_Response>(*client, ATH::ATH6_Request());
  GameProtocol::PAY::PAY8_GiftCode_Request redeem;
  redeem.GiftCode = "welcome100";
  redeem.Captcha = "WRONG";
  // A wrong captcha spends neither the gift code nor the picture: the same code goes through below
  // with the right answer and no new picture.
  EXPECT_EQ(Ask<GameProtocol::PAY::PAY8_GiftCode_Response>(*client, redeem).ErrorCode, -1);
  redeem.Captcha = "K7RT4";
  auto granted = Ask<GameProtocol::PAY::PAY8_GiftCode_Response>(*client, redeem);
  ASSERT_EQ(granted.ErrorCode, 0) << granted.ErrorMsg.value_or("");
  EXPECT_EQ(granted.Ruby, account.Ruby + 100);
  // The picture is still the first one. Unlike a registration, a redeemed code does not use it up,
  // so this refusal and the next are about the gift code itself.
  EXPECT_EQ(Ask<GameProtocol::PAY::PAY8_GiftCode_Response>(*client, redeem).ErrorMsg,
            "You have used that gift code already.");
  redeem.GiftCode = "NOSUCHCODE";
  EXPECT_EQ(Ask<GameProtocol::PAY::PAY8_GiftCode_Response>(*client, redeem).ErrorMsg,
            "That gift code does not exist.");
  // A new sign-in reads the balance afresh: 100 more than at the start, so the refused attempts
  // added nothing.
  EXPECT_EQ(SignIn(*client, *guest.Username, *guest.Password).Ruby, account.Ruby + 100);
}

TEST_F(EntryFamilies, NamesCountLettersAndIgnoreLetterCaseInEveryScript) {
  auto client = Connect();
  // Asks for a new picture each time, because a successful registration uses up the one before it.
  auto registration = [&](const std::string& username, const std::string& nickname) {
    Ask<ATH::ATH6_Response>(*client, ATH::ATH6_Request());
    ATH::ATH1_Request request;
    request.Username = username;
    request.Password = "river-stone";
    request.Nickname = nickname;
    request.Captcha = "K7RT4";
    return Ask<ATH::ATH1_Response>(*client, request);
  };
  // Five letters are too few however many bytes they take: the client would
  // never sign in with them.
  EXPECT_EQ(registration("Đặng_", "").ErrorMsg, "A user name has 6 to 32 characters.");
  // Seven letters pass. The five above take eight bytes in UTF-8, so a limit counted in bytes
  // would have let them through.
  ASSERT_EQ(registration("ĐặngVăn", "Ánh Dương").ErrorCode, 0);
  // The client keeps and sends the name in lower case, Vietnamese capitals too.
  EXPECT_EQ(SignIn(*client, "đặngvăn", "river-stone").ErrorCode, 0);
  EXPECT_EQ(SignIn(*client, "ĐẶNGVĂN", "river-stone").ErrorCode, 0);
  // Registration folds case as sign-in does; otherwise two accounts could differ only in their
  // capitals.
  EXPECT_EQ(registration("đặngVĂN", "").ErrorMsg, "That user name is taken.");

  // The nickname follows the rule of a later change of name.
  EXPECT_EQ(registration("river_otter", "ÁNH DƯƠNG").ErrorMsg, "That name is taken.");
  // A refused nickname leaves the user name free: river_otter is turned down twice for its
  // nickname and still registers on the third try.
  EXPECT_EQ(registration("river_otter", "ab").ErrorMsg, "A name has 3 to 16 characters.");
  auto named = registration("river_otter", "  Otter  ");
  ASSERT_EQ(named.ErrorCode, 0) << named.ErrorMsg.value_or("");
  EXPECT_EQ(SignIn(*client, "river_otter", "river-stone").Nickname, "Otter") << "outer blanks go";
}

}  // namespace
