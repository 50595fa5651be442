// What the local server answers the lobby: the online-time gift once a day
// with balances that outlive a restart, nicknames unique whatever their
// case and paid for after the first, the world chat as typed and echoed to
// its sender, the banners and their pictures, and the rank band.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <memory>
#include <thread>

#include "engine/scratch_folder.h"
#include "network/wire/custom_type_registry.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/common/catalogue.h"
#include "protocol/evt/evt_messages.h"
#include "protocol/lob/lob_messages.h"
#include "protocol/msg/msg_messages.h"
#include "protocol/pay/pay_messages.h"
#include "protocol/sbi/sbi_messages.h"
#include "server/server_client.h"
#include "server/server_process.h"

namespace {

using namespace GameProtocol;
using server_testing::FreeLoopbackPort;
using server_testing::ServerClient;
using server_testing::SpawnedServer;

// Each test drives a real server process: the fixture spawns it, Player objects sign in over a
// sealed connection, and the checks read the typed answers. Player sends a request as an opcode
// with a dictionary and rebuilds the response from the parameters that come back. Port and data
// folder belong to the fixture, so a server started a second time in one test finds what the first
// one stored. The seconds below go to the server on its command line and also set how long the
// gift test sleeps, so both sides agree.
constexpr int kGiftSeconds = 2;

// One signed-in player on the server.
class Player {
 public:
  // With registering false the account must already exist, as after a restart, and only the login
  // is sent. The checks are EXPECT because googletest's ASSERT macros cannot be used in a
  // constructor, so a failed step does not stop the ones after it.
  Player(const std::string& address, const std::string& username, bool registering = true) {
    EXPECT_TRUE(client_.ConnectSealed(address));
    ATH::ATH1_Request made;
    made.Username = username;
    made.Password = "secret-" + username;
    made.Captcha = "K7RT4";
    if (registering) {
      // ATH6 goes out before the request that carries a captcha, and the text sent must equal the
      // fixture's --captcha argument.
      Ask<ATH::ATH6_Response>(ATH::ATH6_Request());
      EXPECT_EQ(Ask<ATH::ATH1_Response>(made).ErrorCode, 0);
    }
    ATH::ATH0_Request login;
    login.Username = made.Username;
    login.Password = made.Password;
    // Kept so that tests can measure later balances against those at sign-in.
    signed_in_ = Ask<ATH::ATH0_Response>(login);
    EXPECT_EQ(signed_in_.ErrorCode, 0);
  }

  // A missing answer fails the test but still returns a default Response, so the caller carries on
  // with default fields instead of reading through an empty answer.
  template <typename Response>
  Response Ask(const Protocol::RequestBase& request) {
    auto answer = client_.Ask(request.OpCode, request.ToDictionary());
    EXPECT_TRUE(answer) << "no answer to " << request.CodeRun;
    return answer ? Response(answer->parameters) : Response();
  }

  // Sets the nickname alone and leaves ErrorCode unchecked, so callers can test refusals as well
  // as successes.
  ATH::ATH8_ChangeProfile_Response Rename(const std::string& nickname) {
    ATH::ATH8_ChangeProfile_Request request;
    request.NickName = nickname;
    return Ask<ATH::ATH8_ChangeProfile_Response>(request);
  }

  // The chat pushes (120) that have come so far.
  std::vector<MSG::MSG0_Push> ChatPushes() {
    // The condition is never true, so this waits out the full 300 ms and also gathers pushes that
    // arrive late or twice.
    client_.Until([] { return false; }, std::chrono::milliseconds(300));
    std::vector<MSG::MSG0_Push> pushes;
    for (const auto& event : client_.events)
      if (event.code == 120) pushes.emplace_back(event.parameters);
    return pushes;
  }

  const ATH::ATH0_Response& SignedIn() const { return signed_in_; }

 private:
  ServerClient client_{nullptr};
  ATH::ATH0_Response signed_in_;
};

// Googletest builds a new fixture for each test, so accounts, nicknames and chat lines do not
// carry over from one test to the next.
class LobbyServer : public ::testing::Test {
 protected:
  // The new SpawnedServer is built before the assignment destroys the old one, so a running server
  // has to be killed first, or both would want the same port.
  void Start() {
    server_ = std::make_unique<SpawnedServer>(
        port_, folder_.Path() / "data", folder_.Path() / "errors",
        std::vector<std::string>{"--online-reward-seconds", std::to_string(kGiftSeconds), "--captcha",
                                 "K7RT4"});
  }
  void SetUp() override {
    // The answers carry records of the catalogue, also when these tests run alone.
    protocol::RegisterCustomObjects(wire::CustomTypeRegistry::Shared());
    Start();
  }
  std::string Address() const { return fmt::format("127.0.0.1:{}", port_); }

  // Members are destroyed in reverse order, so the server object goes before the folder that its
  // process works in.
  testing_support::ScratchFolder folder_;
  // Chosen once per fixture, so Address() still holds after a restart.
  std::uint16_t port_ = FreeLoopbackPort();
  std::unique_ptr<SpawnedServer> server_;
};

TEST_F(LobbyServer, TheOnlineGiftIsClaimedOnceADayAndItsBalancesOutliveARestart) {
  {
    // The inner block ends this player's connection before the server is killed.
    Player player(Address(), "giftseeker");
    auto waiting = player.Ask<LOB::LOB100_OnlineTime_Response>(LOB::LOB100_OnlineTime_Request());
    // LeaveTime has three meanings here: above 0 is the wait that remains, 0 means the gift can be
    // claimed, and -1 means it was already taken today.
    EXPECT_GT(waiting.LeaveTime, 0);
    EXPECT_LE(waiting.LeaveTime, kGiftSeconds);
    EXPECT_NE(
        player.Ask<LOB::LOB101_RevRwOnlineTime_Response>(LOB::LOB101_RevRwOnlineTime_Request()).ErrorCode, 0)
        << "not before its time";

    // The extra 200 ms is a margin, so that the wait has run out on the server's side too.
    std::this_thread::sleep_for(std::chrono::seconds(kGiftSeconds) + std::chrono::milliseconds(200));
    EXPECT_EQ(player.Ask<LOB::LOB100_OnlineTime_Response>(LOB::LOB100_OnlineTime_Request()).LeaveTime, 0);
    auto gift = player.Ask<LOB::LOB101_RevRwOnlineTime_Response>(LOB::LOB101_RevRwOnlineTime_Request());
    ASSERT_EQ(gift.ErrorCode, 0) << gift.ErrorMsg.value_or("");
    ASSERT_TRUE(gift.ItemRewards && !gift.ItemRewards->empty());
    // The answer carries new totals, not the amounts added. The account began with nothing, which
    // is why the sign-in after the restart expects exactly 500 and 5.
    EXPECT_EQ(gift.CurrentCoin, player.SignedIn().Coin + 500);
    EXPECT_EQ(gift.CurrentRubby, player.SignedIn().Ruby + 5);

    auto again = player.Ask<LOB::LOB101_RevRwOnlineTime_Response>(LOB::LOB101_RevRwOnlineTime_Request());
    EXPECT_NE(again.ErrorCode, 0);
    // This zero is not the balance, which stands at 500, so ErrorCode has to be read before the
    // amounts.
    EXPECT_EQ(again.CurrentCoin, 0) << "a refused claim carries no balance";
    EXPECT_EQ(player.Ask<LOB::LOB100_OnlineTime_Response>(LOB::LOB100_OnlineTime_Request()).LeaveTime, -1);
  }
  // SIGKILL cannot be caught, so the process has no chance to save on its way out: the claim and
  // the balances must have been stored earlier.
  server_->Kill(SIGKILL);
  Start();
  Player back(Address(), "giftseeker", false);
  EXPECT_EQ(back.SignedIn().Coin, 500);
  EXPECT_EQ(back.SignedIn().Ruby, 5);
  EXPECT_EQ(back.Ask<LOB::LOB100_OnlineTime_Response>(LOB::LOB100_OnlineTime_Request()).LeaveTime, -1)
      << "taken today, also after a restart";
  EXPECT_NE(back.Ask<LOB::LOB101_RevRwOnlineTime_Response>(LOB::LOB101_RevRwOnlineTime_Request()).ErrorCode,
            0);
}

TEST_F(LobbyServer, ANicknameIsUniqueWhateverItsCaseAndABadOneChangesNothing) {
  Player first(Address(), "firstplayer");
  Player second(Address(), "secondplayer");

  auto named = first.Rename("  Crest Rider 12");
  ASSERT_EQ(named.ErrorCode, 0) << named.ErrorMsg.value_or("");
  EXPECT_EQ(named.NickName, "Crest Rider 12") << "outer blanks go";

  struct Case {
    const char* nickname;
    const char* why;
  };
  // The second player asks, because the first may reuse its own name in another case. The lengths
  // are 2 and 17 characters against 14 in the accepted name, so the limits lie between them.
  for (const Case& refused : {Case{"crest rider 12", "taken, in another case"}, Case{"ab", "too short"},
                              Case{"seventeen letters", "too long"}, Case{"tab\tname", "a control character"},
                              Case{"   ", "only blanks"}}) {
    auto answer = second.Rename(refused.nickname);
    EXPECT_NE(answer.ErrorCode, 0) << refused.why;
    EXPECT_FALSE(answer.ErrorMsg.value_or("").empty()) << refused.why;
  }
  // The first name was free; another costs the handshake's price in ruby.
  auto unpaid = first.Rename("crest rider 12");
  // Changing only the case counts as a new name and has its price, and the first player has no
  // ruby yet.
  EXPECT_EQ(unpaid.ErrorMsg, "A new name costs 50 rubies.");
  first.Ask<ATH::ATH6_Response>(ATH::ATH6_Request());
  PAY::PAY8_GiftCode_Request ruby;
  ruby.GiftCode = "WELCOME100";
  ruby.Captcha = "K7RT4";
  // The ruby goes from 0 to 100 with the code, to 50 after the paid change of case, and stays at
  // 50 when the identical name is sent again.
  ASSERT_EQ(first.Ask<PAY::PAY8_GiftCode_Response>(ruby).Ruby, 100);
  auto kept = first.Rename("crest rider 12");
  EXPECT_EQ(kept.ErrorCode, 0) << "one's own name in another case is no clash";
  EXPECT_EQ(kept.Ruby, 50);
  EXPECT_EQ(first.Rename("crest rider 12").Ruby, 50) << "the same name again changes nothing";

  // NickName stays unset, so the avatar changes alone, even for a player whose every nickname was
  // refused.
  ATH::ATH8_ChangeProfile_Request avatar;
  avatar.Avatar = "7";
  auto changed = second.Ask<ATH::ATH8_ChangeProfile_Response>(avatar);
  EXPECT_EQ(changed.ErrorCode, 0);
  EXPECT_EQ(changed.Avatar, "7");
  avatar.Avatar = "http://elsewhere/picture.png";
  EXPECT_NE(second.Ask<ATH::ATH8_ChangeProfile_Response>(avatar).ErrorCode, 0) << "only the built-in avatars";
}

TEST_F(LobbyServer, AChatLineReachesEveryLobbyItsSenderToo) {
  Player speaker(Address(), "speaker01");
  Player listener(Address(), "listener01");
  ASSERT_EQ(speaker.Rename("Speaker").ErrorCode, 0);
  MSG::MSG0_Request line;
  // The tags and the ampersand would show up any escaping or stripping, both in the pushes and in
  // the history.
  line.Message = "<color=#FF0000>red</color> & <b>bold</b>";
  line.Type = 0;
  EXPECT_EQ(speaker.Ask<MSG::MSG0_Response>(line).ErrorCode, 0);
  for (Player* player : {&speaker, &listener}) {
    auto pushes = player->ChatPushes();
    ASSERT_EQ(pushes.size(), 1U);
    EXPECT_EQ(pushes[0].Message, line.Message) << "kept as typed";
    EXPECT_EQ(pushes[0].Nickname, "Speaker");
  }
  MSG::MSG1_Request history;
  // The same Type as the line was sent with.
  history.Type = 0;
  auto answer = listener.Ask<MSG::MSG1_Response>(history);
  ASSERT_TRUE(answer.Chats);
  ASSERT_EQ(answer.Chats->size(), 1U);
  EXPECT_EQ(answer.Chats->at(0).Message, line.Message);

  // Only the text differs from the accepted request, so the refusal is due to the blanks.
  line.Message = "   ";
  EXPECT_NE(speaker.Ask<MSG::MSG0_Response>(line).ErrorCode, 0);
}

TEST_F(LobbyServer, BannersPointAtPicturesTheServerServesAndTheRankBandHoldsThePoints) {
  Player player(Address(), "bannerfan");
  auto banners = player.Ask<EVT::EVT3_BannerAdmobResponse>(EVT::EVT3_BannerAdmobRequest());
  ASSERT_TRUE(banners.BannerAdmobs);
  ASSERT_EQ(banners.BannerAdmobs->size(), 3U);
  EXPECT_EQ(banners.BannerAdmobs->at(0).Type, 0) << "the first opens the shop";
  for (const auto& banner : *banners.BannerAdmobs) {
    const std::string url = banner.UrlImage.value_or("");
    // The search starts at index 7, past the slashes of the scheme. With a host and port of 14
    // characters the slash is found at index 21: the first 21 characters go to the client, and the
    // rest, slash included, is the path to fetch.
    const auto path = url.find('/', std::string("http://").size());
    ASSERT_NE(path, std::string::npos) << url;
    httplib::Client http(url.substr(0, path));
    auto picture = http.Get(url.substr(path));
    ASSERT_TRUE(picture) << url;
    EXPECT_EQ(picture->status, 200) << url;
    // A PNG file starts with one non-text byte followed by these three letters, so the comparison
    // skips index 0.
    EXPECT_EQ(picture->body.substr(1, 3), "PNG") << url;
    if (banner.Type != 0) {
      EXPECT_FALSE(banner.UrlStore.value_or("").empty());
    }
  }
  auto modes = player.Ask<SBI::SBI9_GameMode_Response>(SBI::SBI9_GameMode_Request());
  EXPECT_EQ(modes.ErrorCode, 0);
  EXPECT_TRUE(modes.GameModes && !modes.GameModes->empty());
  // The band includes its lower end but not its upper: in a band from 0 to 100, 0 points fit and
  // 100 do not.
  EXPECT_LE(modes.MinPoint, modes.Point);
  EXPECT_LT(modes.Point, modes.MaxPoint);
}

}  // namespace
