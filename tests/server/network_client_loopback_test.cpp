// The game's network client against the local server over loopback: the
// connect, the key exchange, the handshake and the ping; the switch to the
// game server and back; a server killed and started again; a paused client;
// the match room joined and another player's snapshot heard.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/scene/clock.h"
#include "engine/scratch_folder.h"
#include "engine/services/preferences.h"
#include "framework/config/server_config.h"
#include "framework/core/data_listener.h"
#include "framework/core_fixture.h"
#include "network/client/network.h"
#include "network/client/push_manager.h"
#include "network/client/tarvic_client.h"
#include "network/room/tarvic_handler.h"
#include "network/room/tarvic_network.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/match/match_records.h"
#include "protocol/udt/udt_messages.h"
#include "server/room_registry.h"
#include "server/server.h"
#include "server/server_client.h"
#include "server/server_process.h"

namespace {

using Network::ClientState;
using Network::ServerConnection;
using Network::TarvicClient;
using Facade = Network::Network;
using namespace std::chrono_literals;

// Counts the two ways a link can end, as broadcast to NETWORK listeners: a Disconnect, after which
// the tests still expect a recovery, and a Death, after which the client stays down. Other message
// types are ignored.
class Readiness : public framework::Messenger {
 public:
  void HandleMessage(framework::MessageCode, framework::MessageType type, const std::any&,
                     const std::any&) override {
    if (type == framework::MessageType::Disconnect) ++disconnects;
    if (type == framework::MessageType::Death) ++deaths;
  }
  int disconnects = 0;
  int deaths = 0;
};

// The client, push manager, broadcast receiver and default address are shared by the whole
// process, so the fixture clears what it uses before and after each test. server_ stays null in
// tests that run the server as a child process.
class LoopbackTest : public testing_support::CoreFixture {
 protected:
  LoopbackTest() {
    TarvicClient::SetPeerFactory(nullptr);
    TarvicClient::Reset();
    Network::PushManager::Instance().Clear();
    // Members are initialised before the constructor body runs, so readiness_ already exists here
    // although it is declared last.
    framework::BroadcastReceiver::Instance().AddMessenger(framework::MessageCode::NETWORK, readiness_);
  }
  // Runs before the fixture's members are destroyed, so the client is reset while an in-process
  // server_ still exists. The stop call is also made after tests that started no acknowledgement
  // thread.
  void TearDown() override {
    Network::TarvicHandler::StopFallbackSendAckThread();
    TarvicClient::Reset();
    framework::ServerConfig::HOST_DEFAULT.clear();
    framework::ServerConfig::PORT_DEFAULT = 0;
    CoreFixture::TearDown();
  }
  // Must come before StartNetwork in a test, because these defaults tell the client where the
  // master server is.
  void UseMaster(std::uint16_t port) {
    framework::ServerConfig::HOST_DEFAULT = "127.0.0.1";
    framework::ServerConfig::PORT_DEFAULT = port;
  }
  // Runs the game (and the server in this process, when there is one) until
  // `done`, for at most `limit` of real time.
  bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    // The deadline is checked between rounds, so one slow round can overrun it. A condition that
    // already holds still costs one round, because done is asked after the frame.
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      // The in-process server has no thread of its own here: it advances when Step is called, on
      // the same thread as the game's frames. A wait that bypasses this loop would stall both
      // sides.
      if (server_) {
        server_->Step(1ms);
      } else {
        // A server in another process advances by itself; the sleep merely keeps this loop from
        // spinning.
        std::this_thread::sleep_for(1ms);
      }
      Frame();
      if (done()) return true;
    }
    return false;
  }
  bool UntilReady(ServerConnection server, std::chrono::milliseconds limit = 10s) {
    // READY alone does not say which server the link belongs to, so after a switch the Server
    // check keeps the earlier connection from satisfying the wait.
    return Until([&] { return Client().State() == ClientState::READY && Client().Server == server; }, limit);
  }
  // The handshake's reply, or nothing.
  std::optional<GameProtocol::UDT::UDT0_Response> Handshake() {
    std::optional<GameProtocol::UDT::UDT0_Response> answer;
    auto listener = framework::DataListener::FromCallback(
        [&](std::uint8_t, const wire::Table& data) { answer.emplace(data); });
    GameProtocol::UDT::UDT0_Request request;
    request.Version = "1.0.0";
    Facade::SendOperation(request, listener, request.OpCode);
    // The reply reaches the listener during the frames run here. After five seconds without one
    // the optional is returned empty, which the callers test with has_value.
    Until([&] { return answer.has_value(); }, 5s);
    return answer;
  }
  void StartServerHere() {
    server::ServerOptions options;
    // Port 0 leaves the choice to the system, so tests read MasterPort and GamePort from the
    // running server instead of assuming numbers.
    options.port = 0;
    options.data_folder = data_.Path();
    options.maps_folder = QC_SOURCE_ASSETS "/maps";
    // A fixed code lets the room test register an account; it must equal the Captcha text sent
    // there.
    options.captcha_code = "K7RT4";
    server_ = std::make_unique<server::Server>(options);
  }
  TarvicClient& Client() { return TarvicClient::Instance(); }

  testing_support::ScratchFolder data_;
  std::unique_ptr<server::Server> server_;
  std::shared_ptr<Readiness> readiness_ = std::make_shared<Readiness>();
};

TEST_F(LoopbackTest, ConnectsSealsHandshakesAndPings) {
  StartServerHere();
  UseMaster(server_->MasterPort());
  Facade::StartNetwork();
  ASSERT_TRUE(UntilReady(ServerConnection::MasterServer));
  EXPECT_TRUE(Client().CurrentPeer()->IsEncryptionAvailable());
  auto answer = Handshake();
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->ErrorCode, 0);

  // Taken after the handshake, so a later send time can only come from traffic the client starts
  // by itself: the test sends nothing more.
  std::int64_t sent_before = Client().LastSendOutgoingTime();
  double start = engine::Clock::Current().Time();
  // The 5.5 seconds are counted on the game's clock, while Until's default ten-second limit is
  // real time and has to be long enough to cover them.
  ASSERT_TRUE(Until([&] { return engine::Clock::Current().Time() - start > 5.5; }));
  EXPECT_GT(Client().LastSendOutgoingTime(), sent_before);  // the ping went out
  EXPECT_EQ(Client().State(), ClientState::READY);
  EXPECT_EQ(readiness_->disconnects, 0);
}

TEST_F(LoopbackTest, SwitchesToTheGameServerAndBack) {
  StartServerHere();
  UseMaster(server_->MasterPort());
  Facade::StartNetwork();
  ASSERT_TRUE(UntilReady(ServerConnection::MasterServer));

  // The game server's address has to be known before the switch that connects to it.
  Client().SetGameServerAddress(fmt::format("127.0.0.1:{}", server_->GamePort()));
  Facade::SwitchNetworkTo(ServerConnection::GameServer);
  ASSERT_TRUE(UntilReady(ServerConnection::GameServer));
  ASSERT_TRUE(Handshake().has_value());

  Facade::SwitchNetworkTo(ServerConnection::MasterServer);
  // The way back calls StartNetwork after the switch, unlike the way out.
  Facade::StartNetwork();
  ASSERT_TRUE(UntilReady(ServerConnection::MasterServer));
  ASSERT_TRUE(Handshake().has_value());
  EXPECT_EQ(readiness_->deaths, 0);
}

TEST_F(LoopbackTest, AKilledServerThatComesBackFindsTheClientReadyAgain) {
  // The port is picked up front because the second server must listen where the client was first
  // told to connect.
  std::uint16_t port = server_testing::FreeLoopbackPort();
  auto log = data_.Path() / "server.log";
  auto server = std::make_unique<server_testing::SpawnedServer>(port, data_.Path(), log);
  ASSERT_TRUE(server->Started());
  UseMaster(port);
  Facade::StartNetwork();
  ASSERT_TRUE(UntilReady(ServerConnection::MasterServer));

  // SIGKILL cannot be caught, so the server has no chance to close its links and the client must
  // notice the loss itself, hence the longer wait.
  server->Kill(SIGKILL);
  ASSERT_TRUE(Until([&] { return readiness_->disconnects > 0; }, 15s));
  // The new process is constructed before the assignment destroys the old object, which works
  // because the old server has already been killed.
  server = std::make_unique<server_testing::SpawnedServer>(port, data_.Path(), log);
  ASSERT_TRUE(UntilReady(ServerConnection::MasterServer, 20s));
  EXPECT_TRUE(Handshake().has_value());
  EXPECT_EQ(readiness_->deaths, 0);
}

TEST_F(LoopbackTest, AServerStoppedBySignalClosesItsLinksSoClientsGiveUp) {
  for (int signal : {SIGTERM, SIGINT}) {
    std::uint16_t port = server_testing::FreeLoopbackPort();
    server_testing::SpawnedServer server(port, data_.Path(), data_.Path() / "server.log");
    ASSERT_TRUE(server.Started());
    // Both signals share one fixture, so the client and the counters are reset by hand; otherwise
    // a death from the SIGTERM pass would satisfy the SIGINT pass at once.
    TarvicClient::Reset();
    readiness_->disconnects = readiness_->deaths = 0;
    UseMaster(port);
    Facade::StartNetwork();
    ASSERT_TRUE(UntilReady(ServerConnection::MasterServer)) << signal;

    int status = server.Kill(signal);
    // The wait status must show a normal exit with code 0; a process ended by the signal itself
    // would fail WIFEXITED.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << signal;
    ASSERT_TRUE(Until([&] { return readiness_->deaths > 0; }, 5s)) << signal;
    EXPECT_EQ(Client().State(), ClientState::DEATH);
    EXPECT_EQ(readiness_->disconnects, 0) << "no reconnect after the server's own close";
    // Nor later: a client that gave up stays so until asked to start again.
    Until([] { return false; }, 300ms);
    EXPECT_EQ(Client().State(), ClientState::DEATH);
  }
}

TEST_F(LoopbackTest, APausedClientKeepsItsConnectionForTwentySeconds) {
  StartServerHere();
  UseMaster(server_->MasterPort());
  Facade::StartNetwork();
  ASSERT_TRUE(UntilReady(ServerConnection::MasterServer));

  // Paused: the game runs no frame, only the acknowledgement thread works.
  Network::TarvicHandler::StartFallbackSendAckThread();
  // The server is stepped directly because Until would also run game frames and so end the pause.
  // The thread is stopped before frames resume.
  auto end = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < end) server_->Step(5ms);
  Network::TarvicHandler::StopFallbackSendAckThread();

  Until([] { return false; }, 500ms);  // resumed: half a second of frames
  EXPECT_EQ(readiness_->disconnects, 0);
  EXPECT_EQ(Client().State(), ClientState::READY);
  EXPECT_TRUE(Handshake().has_value());
}

// Hears the room events the client turns into broadcasts.
class RoomEvents : public framework::Messenger {
 public:
  void HandleMessage(framework::MessageCode, framework::MessageType type, const std::any& message,
                     const std::any&) override {
    // The message must hold a wire::Table, since any_cast throws on any other type.
    if (type == framework::MessageType::UpdateWorldEntities)
      snapshots.push_back(std::any_cast<wire::Table>(message));
    if (type == framework::MessageType::OnJoinedRoom) ++joins;
  }
  std::vector<wire::Table> snapshots;
  int joins = 0;
};

TEST_F(LoopbackTest, JoinsTheMatchRoomAndHearsAnotherPlayersSnapshot) {
  StartServerHere();
  UseMaster(server_->MasterPort());
  auto events = std::make_shared<RoomEvents>();
  framework::BroadcastReceiver::Instance().AddMessenger(framework::MessageCode::APP, events);
  Client().SetGameServerAddress(fmt::format("127.0.0.1:{}", server_->GamePort()));
  Facade::StartNetwork();
  ASSERT_TRUE(UntilReady(ServerConnection::MasterServer));
  Facade::SwitchNetworkTo(ServerConnection::GameServer);
  ASSERT_TRUE(UntilReady(ServerConnection::GameServer));

  // Both players signed in on the game server; the other one is a bare peer.
  std::optional<GameProtocol::ATH::ATH0_Response> account;
  auto signed_in = framework::DataListener::FromCallback(
      [&](std::uint8_t, const wire::Table& data) { account.emplace(data); });
  // Registration answers the connection's captcha.
  GameProtocol::ATH::ATH6_Request picture;
  // Captcha, registration and login are sent without waiting in between, so the test counts on
  // their being handled in this order. Only the login reply is kept, as it carries the UserId the
  // room needs.
  Facade::SendOperation(picture,
                        framework::DataListener::FromCallback([](std::uint8_t, const wire::Table&) {}),
                        picture.OpCode);
  GameProtocol::ATH::ATH1_Request made;
  made.Username = "room-ann";
  made.Password = "secret-1";
  made.Captcha = "K7RT4";
  Facade::SendOperation(made, framework::DataListener::FromCallback([](std::uint8_t, const wire::Table&) {}),
                        made.OpCode);
  GameProtocol::ATH::ATH0_Request login;
  login.Username = made.Username;
  login.Password = made.Password;
  Facade::SendOperation(login, signed_in, login.OpCode);
  ASSERT_TRUE(Until([&] { return account.has_value(); }));
  // The other player's waits call this function, and a condition that is true at once makes Until
  // run exactly one round: one server step and one game frame. Both players therefore progress
  // while either waits.
  server_testing::ServerClient other([this] { Until([] { return true; }); });
  ASSERT_TRUE(other.ConnectSealed(fmt::format("127.0.0.1:{}", server_->GamePort())));
  // Only the name changes; the password and captcha set above are reused for the second account.
  made.Username = login.Username = "room-bob";
  other.Ask(picture.OpCode, picture.ToDictionary());
  other.Ask(made.OpCode, made.ToDictionary());
  GameProtocol::ATH::ATH0_Response bob(other.Ask(login.OpCode, login.ToDictionary())->parameters);
  server_->Rooms().Create(77, {account->UserId, bob.UserId});

  engine::Preferences::Player().SetInt("GameId", 77);
  ASSERT_TRUE(Network::TarvicNetwork::JoinRoom("77"));
  ASSERT_TRUE(Until([&] { return Client().State() == ClientState::JOINED; }));
  EXPECT_EQ(events->joins, 1);
  // The player list (push 92) waits for the match controller; the flag
  // (push 90) comes once the other player's client is in too.
  ASSERT_TRUE(Until([] { return Network::PushManager::Instance().ParkedCount() == 1; }));

  wire::Table join{{255, wire::Value("77")}, {10, wire::Value(std::int32_t{77})}};
  ASSERT_TRUE(other.peer().OpCustom(226, &join, true, 0, true));
  Ravok::Controller::CharactersRequest snapshot;
  snapshot.State = 4;
  // The serialized record is wrapped once and reused: sent by the other player, compared on
  // arrival, then sent back by our client.
  wire::Value content(wire::Custom{33, Ravok::Controller::CharactersRequest::Serialize(snapshot)});
  wire::Table raised{{244, wire::Value(std::uint8_t{215})}, {245, content}};
  ASSERT_TRUE(other.peer().OpCustom(253, &raised, true, 0, false));
  ASSERT_TRUE(other.Until([&] { return !events->snapshots.empty(); }));
  // The broadcast must hold exactly these two entries. Key 33 carries the sender's actor number, 2
  // for the player who joined second, and key 27 the content unchanged.
  EXPECT_EQ(events->snapshots[0], (wire::Table{{33, wire::Value(std::int32_t{2})}, {27, content}}));

  // Ours reaches the other player under our actor number.
  ASSERT_TRUE(Network::TarvicNetwork::SendUpdateCharacterProperties(content));
  // Earlier events may already be in the list, so all of them are searched for code 253.
  ASSERT_TRUE(other.Until([&] {
    for (const auto& event : other.events)
      if (event.code == 253) return true;
    return false;
  }));
  EXPECT_EQ(*other.events.back().parameters.Find(33), wire::Value(std::int32_t{1}));
  // The count rises from 1 to 2: the player list is still parked and the flag has joined it.
  EXPECT_TRUE(other.Until([] { return Network::PushManager::Instance().ParkedCount() == 2; }));
}

}  // namespace
