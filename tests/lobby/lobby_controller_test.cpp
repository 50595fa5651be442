// The lobby controller's handshake on READY: the version, then the login
// with the stored credentials, then the lobby's resume, or the match only
// when the connection really reached the game server; and the counters it
// keeps when the server refuses to count.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine_scheduler.h"
#include "framework/config/client_config.h"
#include "framework/config/runtime_cached_data.h"
#include "framework/config/user_info.h"
#include "framework/core/data_dispatcher.h"
#include "framework/core/data_listener.h"
#include "framework/core/message_code.h"
#include "framework/core/message_type.h"
#include "framework/core/network_link.h"
#include "framework/game_fixture.h"
#include "lobby/lobby_panel/i_lobby_view.h"
#include "lobby/lobby_panel/lobby_controller.h"
#include "network/client/tarvic_client.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/udt/udt_messages.h"
#include "support/expect_log.h"

namespace {

// Keeps every request and its listener, so that a test answers them.
class RecordingLink : public framework::NetworkLink {
 public:
  // One recorded request. The listener is held by shared ownership, so it stays alive until the
  // test answers through it.
  struct Sent {
    std::string code;
    wire::Table table;
    std::shared_ptr<framework::DataListener> listener;
  };
  void SendOperation(GameProtocol::Protocol::RequestBase& request,
                     std::shared_ptr<framework::DataListener> listener) override {
    // The request is only borrowed for this call, so its code and its table are copied out now.
    // Nothing is sent or answered here; the test plays the server.
    sent.push_back({request.CodeRun, request.ToDictionary(), std::move(listener)});
  }
  void StopNetwork() override {}
  void StartFallbackSendAckThread() override {}
  void StopFallbackSendAckThread() override {}
  std::vector<Sent> sent;
};

// The lobby view as the controller sees it; it notes what it is told.
class NotingView : public framework::ISceneView, public framework::IView, public lobby::ILobbyView {
 public:
  // The empty overrides only satisfy the interfaces. Error, match, badges and resume are the four
  // events that are noted.
  void ShowLogin(const std::string&) override {}
  void OnReconnected() override {}
  void HideReconnecting() override {}
  void OpenReconnecting() override {}
  void OpenRetryPopup() override {}
  void OpenLoadingProgress() override {}
  void HideLoadingProgress() override {}
  void ShowErrorDialog(const std::string& msg) override { told.push_back("error " + msg); }
  void LoginOtherDevice(const std::string&) override {}
  // Only the scene's name is kept, so a load of the match reads "match GamePlay".
  void ChangeIngameScene(const std::string&, const std::string& sceneName, bool) override {
    told.push_back("match " + sceneName);
  }
  void CreateOrJoinRoomSuccess() override {}
  void ShowMessageSystem(std::int32_t, const std::vector<std::string>&, std::int64_t) override {}
  void ShowUnreadFunctionNoti() override { told.push_back("badges"); }
  void HideLoading() override {}
  void ActionAfterNetworkConnected() override { told.push_back("resume"); }
  void AttachMessage(const GameProtocol::MSG::ChatDetail&, std::uint8_t) override {}
  void PrivateChat_ShowNoti(const std::vector<GameProtocol::FRI::Entities::Friend>&) override {}
  void PrivateChat_AppendNoti(const GameProtocol::FRI::Entities::Friend&) override {}
  void ShowGameMode(const std::vector<std::uint8_t>&) override {}
  void ShowInvitePlay(std::int64_t, std::int32_t, std::int32_t, const std::string&) override {}
  void Request_StartGuid() override {}
  void Request_EndGuid() override {}
  void GotoTrainningRoom() override {}
  void UpdatePlayerInRoom(const GameProtocol::SBI::SBI10_PlayerAction_Push&) override {}
  void OnPushGameStateMatching(std::uint8_t, std::int32_t) override {}
  void UpdatePlayerAcceptInvite(std::int64_t, const std::vector<GameProtocol::MAH::TeamPlayer>&,
                                std::int32_t) override {}
  void ShowListBannerEvent(const std::vector<GameProtocol::EVT::BannerAdmob>&) override {}
  void ShowAddFri() override {}
  // Holds the events in the order they came. Tests compare the whole list, so an extra event fails
  // as well as a missing one.
  std::vector<std::string> told;
};

// Drives a real controller between a recording link and a noting view. Ready() starts the
// handshake, Answer() feeds a reply to the newest request, and that reply makes the controller
// send its next request or tell the view something.
class LobbyHandshake : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    // The link has to be current before the controller starts, so that whatever it sends is
    // recorded.
    framework::NetworkLink::SetCurrent(&link_);
    Network::TarvicClient::Reset();
    // Stored with a capital on purpose: the login carries "stored" in lower case, while the
    // password goes out unchanged.
    framework::ClientConfig::UserInfo::SetUNAME("Stored");
    framework::ClientConfig::UserInfo::SetPASSWORD("stored-secret");
    // The same object is passed twice because it implements both of the views the controller asks
    // for.
    controller_ = std::make_shared<lobby::LobbyController>(view_, view_);
    controller_->StartController();
  }
  void TearDown() override {
    // The controller stops while the link is still current. The link is then unset, since the
    // global pointer would otherwise outlive the member it points to.
    controller_->StopController();
    framework::NetworkLink::SetCurrent(nullptr);
    Network::TarvicClient::Reset();
  }
  // Answers the latest request with `reply`'s table.
  void Answer(const GameProtocol::Protocol::ResponseBase& reply) {
    ASSERT_FALSE(link_.sent.empty());
    // Invoke returns a routine and doesn't finish the work itself, so it is handed to the
    // scheduler and the two steps after it let it run. Replying to the last entry means a test
    // must have sent the request it wants answered just before.
    engine::RoutineScheduler::Current().Start(
        link_.sent.back().listener->Invoke(reply.OpCode, reply.ToDictionary()));
    Step();
    Step();
  }
  void Ready() {
    controller_->HandleMessage(framework::MessageCode::NETWORK, framework::MessageType::Ready, {}, {});
  }
  // Walks the fixed order: READY sends UDT0, its reply sends ATH0 with the stored credentials, and
  // the reply to that ends the handshake. What the view is told then depends on the server
  // reached.
  void HandshakeAndLogin() {
    Ready();
    ASSERT_EQ(link_.sent.back().code, "UDT0");
    Answer(GameProtocol::UDT::UDT0_Response());
    ASSERT_EQ(link_.sent.back().code, "ATH0");
    GameProtocol::ATH::ATH0_Request login(link_.sent.back().table);
    EXPECT_EQ(login.Username, "stored");
    EXPECT_EQ(login.Password, "stored-secret");
    GameProtocol::ATH::ATH0_Response signed_in;
    signed_in.CosmeticId = 3;
    Answer(signed_in);
  }

  RecordingLink link_;
  NotingView view_;
  std::shared_ptr<lobby::LobbyController> controller_;
};

TEST_F(LobbyHandshake, AReadyMasterConnectionSignsInAgainAndResumesTheLobby) {
  HandshakeAndLogin();
  EXPECT_EQ(view_.told, std::vector<std::string>{"resume"});
  EXPECT_EQ(framework::ClientConfig::UserInfo::CURRENT_COSMETIC(), 3);
  // The login's reply carries one id, 3, and it fills both values.
  EXPECT_EQ(framework::ClientConfig::UserInfo::CURRENT_SKIN(), 3) << "the cosmetic is also the skin";
}

// Runs the handshake three times: after a switch to the game server, after falling back to the
// master, and once more. Only the first may load the match.
TEST_F(LobbyHandshake, TheMatchLoadsOnlyWhenTheGameServerWasReached) {
  testing_support::ExpectLoggedErrors switching(0);
  // Set before the login, because the login's own handling must leave this entry alone: it says
  // which match to join.
  framework::DataDispatcher::Instance().SetExtras("InGame").PutExtra("GameId", 42);
  controller_->SwitchNetWorkToGameServer();
  HandshakeAndLogin();
  EXPECT_EQ(view_.told, std::vector<std::string>{"match GamePlay"});
  EXPECT_EQ(framework::DataDispatcher::Instance().GetExtra<std::int32_t>("InGame", "GameId", 0), 42)
      << "the login keeps the match's game id";

  // Emptied before each round, as the comparison is with the whole list.
  view_.told.clear();
  // The game server failed and the client went back to the master.
  Network::TarvicClient::Instance().Server = Network::ServerConnection::MasterServer;
  HandshakeAndLogin();
  EXPECT_EQ(view_.told, std::vector<std::string>{"resume"}) << "no match on the master server";
  view_.told.clear();
  // A second round on the master shows that the request to switch was dropped for good and doesn't
  // come back at the next login.
  HandshakeAndLogin();
  EXPECT_EQ(view_.told, std::vector<std::string>{"resume"}) << "the switch is over";
}

// Plays failed connection attempts to the controller as broadcasts, each a Connecting followed by
// a Disconnect. Only such pairs count toward the limit; the first Disconnect, with no Connecting
// before it, does not.
TEST_F(LobbyHandshake, AGameServerThatNeverAnswersSendsTheClientBackToTheMaster) {
  testing_support::ExpectLoggedErrors switching(0);
  controller_->SwitchNetWorkToGameServer();
  auto& client = Network::TarvicClient::Instance();
  auto broadcast = [&](framework::MessageType type) {
    controller_->HandleMessage(framework::MessageCode::NETWORK, type, {}, {});
  };
  client.Server = Network::ServerConnection::GameServer;
  broadcast(framework::MessageType::Disconnect);  // the master's own drop
  // Goes one short of the limit, and the pair after the loop is the last attempt. With a limit of
  // 3 the loop would run for attempts 1 and 2, both still on the game server, and the third would
  // bring the master back.
  for (int attempt = 1; attempt < lobby::LobbyController::kGameServerAttempts; ++attempt) {
    broadcast(framework::MessageType::Connecting);
    broadcast(framework::MessageType::Disconnect);
    EXPECT_EQ(client.Server, Network::ServerConnection::GameServer) << "attempt " << attempt;
  }
  broadcast(framework::MessageType::Connecting);
  broadcast(framework::MessageType::Disconnect);
  EXPECT_EQ(client.Server, Network::ServerConnection::MasterServer) << "the next connect goes to the master";
  EXPECT_EQ(client.State(), Network::ClientState::DISCONNECT);
  // The fallback also ends the switch, so this login resumes the lobby and loads no match.
  HandshakeAndLogin();
  EXPECT_EQ(view_.told, std::vector<std::string>{"resume"}) << "the lobby resumes there";
}

TEST_F(LobbyHandshake, ARefusedCountKeepsTheCountersAndTheBadges) {
  // A value the refused reply doesn't carry, so that an overwrite would be seen.
  framework::RuntimeCachedData::UnReadNumberAnnounceSystem = 4;
  controller_->Request_Notice();
  GameProtocol::ATH::ATH9_Response refused;
  refused.ErrorCode = -1;
  Answer(refused);
  EXPECT_EQ(framework::RuntimeCachedData::UnReadNumberAnnounceSystem, 4);
  EXPECT_TRUE(view_.told.empty());

  GameProtocol::ATH::ATH9_Response counted;
  counted.UnReadNumberAnnounceSystem = 2;
  // A new request is needed here because Answer() replies to the latest one, and the last of those
  // was already refused.
  controller_->Request_Notice();
  Answer(counted);
  EXPECT_EQ(framework::RuntimeCachedData::UnReadNumberAnnounceSystem, 2);
  // One entry for two requests: the refused one did not touch the badges.
  EXPECT_EQ(view_.told, std::vector<std::string>{"badges"});
}

}  // namespace
