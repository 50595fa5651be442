// The connection state machine, the retries, the server switch, the ping and
// the sending of requests, against a scripted peer.
#include <gtest/gtest.h>

#include "engine/services/preferences.h"
#include "framework/core/data_dispatcher.h"
#include "framework/core/data_listener.h"
#include "network/client/client_fixture.h"
#include "network/client/data_processor.h"
#include "network/client/network.h"
#include "network/room/tarvic_handler.h"
#include "network/room/tarvic_network.h"
#include "network/tools/replay_decoder.h"
#include "protocol/udt/udt_messages.h"
#include "support/expect_log.h"

namespace {

using framework::MessageType;
using Network::ClientState;
using Network::ServerConnection;
using network_testing::Answer;
using Facade = Network::Network;
using testing_support::ExpectLoggedErrors;

// Peer() is the newest peer the client has made, so after a reconnect it speaks for the new link,
// while peers still holds the earlier ones.
class TarvicClientTest : public network_testing::ClientFixture {};

TEST_F(TarvicClientTest, ConnectsSealsAndAnnouncesReadyOnce) {
  Facade::StartNetwork();
  EXPECT_EQ(Peer().address(), "master.test:5055");
  EXPECT_EQ(Client().State(), ClientState::CONNECTING);
  Peer().Status(1024);
  // Status 1024 starts the key exchange and leaves the state at CONNECTING; the first 1048 makes
  // the client ready. The repeated 1048 and the late 1049 must not announce Ready again.
  EXPECT_EQ(Peer().exchanges, 1);
  EXPECT_EQ(Client().State(), ClientState::CONNECTING);  // not before the exchange ends
  Peer().Status(1048);
  Peer().Status(1048);
  Peer().Status(1049);
  EXPECT_EQ(NetworkHeard(), (std::vector{MessageType::Connecting, MessageType::Ready}));
  EXPECT_TRUE(Facade::IsNetworkReady());
}

TEST_F(TarvicClientTest, AFailedKeyExchangeStillGivesReadyAndRequestsGoUnsealed) {
  Facade::StartNetwork();
  Peer().Status(1024);
  // Status 1049 in place of 1048 ends the exchange without a key. The client becomes ready all the
  // same, and the request below goes out with its encrypted flag off.
  Peer().Status(1049);
  ASSERT_EQ(Client().State(), ClientState::READY);
  GameProtocol::UDT::UDT0_Request request;
  Facade::SendOperation(request, framework::DataListener::FromCallback({}), request.OpCode);
  ASSERT_EQ(Peer().sent.size(), 1U);
  EXPECT_FALSE(Peer().sent[0].encrypted);
}

TEST_F(TarvicClientTest, APeerThatCannotEncryptIsReadyAtOnce) {
  Facade::StartNetwork();
  // Set after StartNetwork because that call creates the peer, and before the status that would
  // start an exchange.
  Peer().can_encrypt = false;
  Peer().Status(1024);
  EXPECT_EQ(Client().State(), ClientState::READY);
}

TEST_F(TarvicClientTest, FourFailedConnectsGiveDeathAndAFifthGoesStraightBack) {
  Facade::StartNetwork();
  // Each pass talks to a new peer. The first three failures raise retry from 0 to 3, each giving
  // Disconnect and another Connecting; the fourth finds retry at 3 and gives Death without raising
  // it.
  for (int i = 0; i < 4; ++i) Peer().Status(1023);
  EXPECT_EQ(NetworkHeard(),
            (std::vector{MessageType::Connecting, MessageType::Disconnect, MessageType::Connecting,
                         MessageType::Disconnect, MessageType::Connecting, MessageType::Disconnect,
                         MessageType::Connecting, MessageType::Death}));
  EXPECT_EQ(Client().State(), ClientState::DEATH);
  EXPECT_EQ(Client().retry, 3);
  recorder->heard.clear();
  // Death leaves retry at 3, so a manual restart gets one attempt, and its failure is Death at
  // once.
  Facade::StartNetwork();
  Peer().Status(1023);
  EXPECT_EQ(NetworkHeard(), (std::vector{MessageType::Connecting, MessageType::Death}));
}

TEST_F(TarvicClientTest, LostLinksReconnectWithoutEndAndReadyResetsTheCount) {
  Facade::StartNetwork();
  Peer().Status(1023);
  ASSERT_EQ(Client().retry, 1);
  // Six lost links in a row each lead to a new attempt but leave retry at 1, unlike the failed
  // connect above.
  for (int status : {1040, 1025, 1026, 1030, 1039, 1040}) Peer().Status(status);
  EXPECT_EQ(Client().retry, 1);
  EXPECT_EQ(Client().State(), ClientState::CONNECTING);
  // One peer from the start, one after the failed connect and six after the lost links.
  EXPECT_EQ(peers.size(), 8U);  // a new peer for every attempt
  Peer().BecomeReady();
  EXPECT_EQ(Client().retry, 0);
}

TEST_F(TarvicClientTest, ServerCloseIsDeathAndALaterDisconnectShowsTheDialog) {
  StartReady();
  Peer().Status(1042);
  EXPECT_EQ(Client().State(), ClientState::DEATH);
  EXPECT_EQ(NetworkHeard().back(), MessageType::Death);
  // In the DEATH state a disconnect starts no new attempt: the state stays and the dialog appears
  // instead.
  Peer().Status(1025);
  EXPECT_EQ(Client().State(), ClientState::DEATH);
  ASSERT_EQ(dialogs.size(), 1U);
  EXPECT_EQ(dialogs[0], "Mất kết nối được tới máy chủ, vui lòng thử lại sau!");
  on_ok();
  EXPECT_EQ(scenes, std::vector<std::string>{"Home"});
  // The home scene finds this flag among its extras, which is how it can tell why it was opened.
  EXPECT_TRUE(framework::DataDispatcher::Instance().GetExtra<bool>("Home", "NoServerConnection", false));
}

TEST_F(TarvicClientTest, LogoutMarkerSilencesTheNextDisconnectUntilAnOrdinaryPush) {
  StartReady();
  // A string under key 1 marks the logout, where an ordinary push has a byte there. The marker
  // makes the next disconnect final: no broadcast and no new peer.
  Peer().Event(7, {{1, std::string("LGI-1")}});
  std::size_t heard = NetworkHeard().size();
  Peer().Status(1025);
  EXPECT_EQ(NetworkHeard().size(), heard);
  EXPECT_EQ(Client().State(), ClientState::DISCONNECT);
  EXPECT_EQ(peers.size(), 1U);
  // An ordinary push clears the marker, so later disconnects are treated as lost links again.
  Peer().Event(7, {{1, std::uint8_t{120}}});
  EXPECT_EQ(Client().isReconnect, Network::TarvicClient::IEReconnet::NORMAL);
}

TEST_F(TarvicClientTest, SwitchesToTheGameServerAndBack) {
  StartReady();
  Client().SetGameServerAddress("game.test:5056");
  Facade::SwitchNetworkTo(ServerConnection::GameServer);
  // Switching only asks the old link to close. The address changes when its disconnect status
  // arrives, on a new peer.
  EXPECT_EQ(Peer().disconnects, 1);
  Peer().Status(1025);
  EXPECT_EQ(Peer().address(), "game.test:5056");
  EXPECT_EQ(Client().Server, ServerConnection::GameServer);
  Peer().BecomeReady();
  EXPECT_EQ(Client().State(), ClientState::READY);

  // Back: the views start the network at once, which replaces the peer.
  Facade::SwitchNetworkTo(ServerConnection::MasterServer);
  // This way round no disconnect status is needed: starting the network replaces the peer and
  // takes up the requested server.
  Facade::StartNetwork();
  EXPECT_EQ(Peer().address(), "master.test:5055");
  EXPECT_EQ(Client().Server, ServerConnection::MasterServer);
}

TEST_F(TarvicClientTest, AGameServerWithoutAnAddressFallsBackToTheMaster) {
  StartReady();
  Facade::SwitchNetworkTo(ServerConnection::GameServer);
  Peer().Status(1025);
  // No address: a failed connect, and the retry goes to the master server.
  EXPECT_EQ(Peer().address(), "master.test:5055");
  // The missing address is counted as one failed connect, so the fallback uses up a retry.
  EXPECT_EQ(Client().retry, 1);
}

TEST_F(TarvicClientTest, WithoutAPeerGettersAreZeroAndSendsFail) {
  EXPECT_EQ(Client().GetPing(), 0);
  EXPECT_FALSE(Client().DispatchIncomingCommands());
  EXPECT_FALSE(Network::TarvicNetwork::SendUpdateCharacterProperties(wire::Value(std::int32_t{1})));
  // The server in use decides the state after a disconnect, even with no peer to close.
  Client().Server = ServerConnection::GameServer;
  Client().DisConnect();
  EXPECT_EQ(Client().State(), ClientState::DISCONNECT_GAMESERVER);
}

TEST_F(TarvicClientTest, DisConnectDropsThePeerAndTheDispatcherReconnects) {
  StartReady();
  Client().DisConnect();
  EXPECT_FALSE(Client().HasPeer());
  // One frame is enough: the dispatcher notices the missing peer and starts a new attempt.
  Frame();
  EXPECT_EQ(peers.size(), 2U);
  EXPECT_EQ(Client().State(), ClientState::CONNECTING);
}

TEST_F(TarvicClientTest, PingsEveryFiveSecondsWithoutATableWhileReady) {
  StartReady();
  // 260 frames of 20 ms pass the five second mark once, so exactly one ping is expected.
  Frames(260);  // 5.2 s
  ASSERT_EQ(Peer().sent.size(), 1U);
  EXPECT_EQ(Peer().sent[0].code, 249);
  EXPECT_TRUE(Peer().sent[0].parameters.empty());
  EXPECT_TRUE(Peer().sent[0].encrypted);
  Peer().Status(1040);
  // Six seconds pass without a ping on either peer: the old one has been replaced and the new one
  // is still connecting.
  Frames(300);
  EXPECT_EQ(peers[0]->sent.size(), 1U);
  EXPECT_TRUE(Peer().sent.empty());
}

TEST_F(TarvicClientTest, ThePingWithATableCarriesTheRoundTripTimeOnlyWhenReady) {
  Facade::StartNetwork();
  Client().PingLienTuc();
  EXPECT_TRUE(Peer().sent.empty()) << "not ready yet";
  Peer().BecomeReady();
  // The same call that sent nothing while connecting now sends at once, without waiting for the
  // five second pace. Key 10 carries the round trip time as a 32-bit integer.
  Client().PingLienTuc();
  ASSERT_EQ(Peer().sent.size(), 1U);
  const auto& ping = Peer().sent[0];
  EXPECT_EQ(ping.code, 249);
  EXPECT_EQ(*ping.parameters.Find(5), wire::Value("PNG0"));
  EXPECT_EQ(*ping.parameters.Find(10), wire::Value(std::int32_t{42}));
  EXPECT_TRUE(ping.encrypted);
}

TEST_F(TarvicClientTest, TheNameServerAddressFollowsTheTransportAndItsConnectIsUdpOnly) {
  using Protocol = Network::TarvicClient::ConnectionProtocol;
  struct Case {
    Protocol protocol;
    const char* address;
  };
  // The transport decides both the port and the scheme; the two datagram and stream cases have no
  // scheme at all.
  for (const Case& c : {Case{Protocol::Udp, "127.0.0.1:5058"}, Case{Protocol::Tcp, "127.0.0.1:4533"},
                        Case{Protocol::WebSocket, "ws://127.0.0.1:9093"},
                        Case{Protocol::WebSocketSecure, "wss://127.0.0.1:19093"}}) {
    Client().TransportProtocol = c.protocol;
    EXPECT_EQ(Client().NameServerAddress(), c.address);
  }
  // Once over a secure web socket: the name server needs one, which this peer cannot speak.
  using Tarvic::LoadBalancingPeer::AuthModeOption;
  Client().AuthMode = AuthModeOption::AuthOnceWss;
  {
    ExpectLoggedErrors errors(1, "UDP only");
    // The refusal comes before a peer is made, as the empty list below confirms.
    EXPECT_FALSE(Client().ConnectToRegionMaster("eu"));
  }
  EXPECT_TRUE(peers.empty());
  Client().AuthMode = AuthModeOption::Auth;
  Network::TarvicHandler::AppQuits = true;
  EXPECT_FALSE(Client().ConnectToRegionMaster("eu"));
  // A static flag, so it has to be cleared again or later connects would be refused too.
  Network::TarvicHandler::AppQuits = false;
  EXPECT_TRUE(Client().ConnectToRegionMaster("eu"));
  // The loop left the transport at the secure web socket, yet this connect uses the UDP address.
  EXPECT_EQ(Peer().address(), "127.0.0.1:5058");
  EXPECT_EQ(Client().Server, ServerConnection::NameServer);
  EXPECT_EQ(Client().State(), ClientState::CONNECTING);
  // There is no token without authentication values; below, a stored token is offered once the
  // mode is AuthOnce.
  EXPECT_FALSE(Client().TokenForInit().has_value());
  Client().AuthValues.emplace().Token = "t0k3n";
  Client().AuthMode = AuthModeOption::AuthOnce;
  EXPECT_EQ(Client().TokenForInit(), "t0k3n");
}

TEST_F(TarvicClientTest, ARequestWhileConnectingIsDroppedAndItsListenerNeverRuns) {
  Facade::StartNetwork();
  int calls = 0;
  GameProtocol::UDT::UDT0_Request request;
  auto listener = framework::DataListener::FromCallback([&](std::uint8_t, const wire::Table&) { ++calls; });
  Facade::SendOperation(request, listener, request.OpCode);
  EXPECT_TRUE(Peer().sent.empty());
  Peer().BecomeReady();
  // A reply with the dropped request's own sender id shows that its listener was not kept waiting
  // for the link to become ready.
  Peer().Reply(Answer(215, listener->SenderId()));
  Frames(3);
  EXPECT_EQ(calls, 0);
}

TEST_F(TarvicClientTest, AReplyReachesItsListenerOnce) {
  StartReady();
  int calls = 0;
  GameProtocol::UDT::UDT0_Request request;
  request.Flag = 1;
  auto listener = framework::DataListener::FromCallback([&](std::uint8_t code, const wire::Table&) {
    EXPECT_EQ(code, 215);
    ++calls;
  });
  Facade::SendOperation(request, listener, request.OpCode);
  ASSERT_EQ(Peer().sent.size(), 1U);
  const auto& sent = Peer().sent[0];
  EXPECT_TRUE(sent.encrypted);
  // The sender id goes out under key 2, and the answer brings it back to find the listener.
  EXPECT_EQ(*sent.parameters.Find(2), wire::Value(listener->SenderId()));
  EXPECT_EQ(*sent.parameters.Find(0), wire::Value(std::uint8_t{0}));
  Peer().Reply(Answer(215, listener->SenderId()));
  // The first reply uses up the listener, so the identical second one finds nobody and calls stays
  // at 1.
  Peer().Reply(Answer(215, listener->SenderId()));
  Frames(3);
  EXPECT_EQ(calls, 1);
  // Ping replies reach nobody.
  Peer().Reply(Answer(249, listener->SenderId()));
  Frames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(TarvicClientTest, RequestSkipsItsCallbackOnceTheTargetIsGone) {
  StartReady();
  // The callbacks add 1 and 10, so the total tells which of them ran: 1 means just the first, 11
  // would mean both.
  int calls = 0;
  auto target = std::make_shared<int>(0);
  GameProtocol::UDT::UDT0_Request request;
  Facade::Request(
      request, [&](const wire::Table&) { ++calls; }, target);
  // The target is empty from the start, so this callback is skipped although its reply does
  // arrive.
  Facade::Request(
      request, [&](const wire::Table&) { calls += 10; }, std::shared_ptr<const void>());
  std::int32_t first = *Peer().sent[0].parameters.Find(2)->As<std::int32_t>();
  std::int32_t second = *Peer().sent[1].parameters.Find(2)->As<std::int32_t>();
  Peer().Reply(Answer(215, first));
  Frames(3);
  target.reset();
  Peer().Reply(Answer(215, second));
  Frames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(TarvicClientTest, ACustomTypeIsRegisteredForTheLinkAndTheReplayTool) {
  wire::CustomTypeRegistry::Entry entry{.code = 251, .type_name = "Test.Probe"};
  // The registry is shared by the whole process, so the code has to be free before the test
  // begins.
  ASSERT_FALSE(wire::CustomTypeRegistry::Shared().Find(251));
  EXPECT_TRUE(Facade::RegisterTarvicObject(entry));
  // Registering the same code twice is reported by the result. The first entry stays, and the
  // checks below find it in both registries.
  EXPECT_FALSE(Facade::RegisterTarvicObject(entry));
  EXPECT_NE(wire::CustomTypeRegistry::Shared().Find(251), nullptr);
  EXPECT_NE(Corvane::Client::Tarvic::Protocol::Registry().Find(251), nullptr);
}

TEST_F(TarvicClientTest, AFailedHandshakeLeadsHome) {
  StartReady();
  ExpectLoggedErrors expected(1, "Operation Error: 215");
  Peer().Reply(Answer(215, 1, 0, 5));
  EXPECT_EQ(dialogs.size(), 1U);
}

TEST_F(TarvicClientTest, AnErrorOfTheShopOperationsShowsTheServersText) {
  StartReady();
  auto answer = Answer(157, 1, 3, -1);
  // The text under key 4 is shown word for word, as soon as the reply is handled and without a
  // frame in between.
  answer.parameters.Set(4, std::string("Not enough gold"));
  Peer().Reply(answer);
  EXPECT_EQ(notifications, std::vector<std::string>{"Not enough gold"});
}

TEST_F(TarvicClientTest, RoomEventsBecomeAppBroadcastsAndEvent226IsIgnored) {
  StartReady();
  // Events 253, 93 and 91 give one app broadcast each, in the order they came. Event 226 gives
  // none and is not parked for later either.
  Peer().Event(253, {{27, std::int32_t{1}}});
  Peer().Event(93, {});
  Peer().Event(91, {});
  Peer().Event(226, {{1, std::uint8_t{226}}});
  Frames(2);
  EXPECT_EQ(AppHeard(), (std::vector{MessageType::UpdateWorldEntities, MessageType::UpdateCharacterInfor,
                                     MessageType::UpdateBulletDebug}));
  EXPECT_EQ(Network::PushManager::Instance().ParkedCount(), 0U);
}

// Puts the client on the game server, where rooms can be joined. The switch makes a new peer, so
// its list of sent operations starts empty.
class RoomLayerTest : public network_testing::ClientFixture {
 protected:
  void OnGameServer() {
    StartReady();
    Client().SetGameServerAddress("game.test:5056");
    Facade::SwitchNetworkTo(ServerConnection::GameServer);
    Peer().Status(1025);
    Peer().BecomeReady();
  }
};

TEST_F(RoomLayerTest, JoinIsRefusedOnTheMasterServer) {
  StartReady();
  ExpectLoggedErrors expected(1, "JoinRoom failed");
  EXPECT_FALSE(Network::TarvicNetwork::JoinRoom("1234"));
  EXPECT_TRUE(Peer().sent.empty());
}

TEST_F(RoomLayerTest, JoinsTheRoomOfTheStoredGame) {
  // Stored before the join because the request carries the number under key 10 as an integer, next
  // to the room name under key 255 as text.
  engine::Preferences::Player().SetInt("GameId", 1234);
  OnGameServer();
  {
    ExpectLoggedErrors expected(1, "A roomname is required");
    EXPECT_FALSE(Network::TarvicNetwork::JoinRoom(""));
  }
  ASSERT_TRUE(Network::TarvicNetwork::JoinRoom("1234"));
  ASSERT_EQ(Peer().sent.size(), 1U);
  EXPECT_EQ(Peer().sent[0].code, 226);
  EXPECT_EQ(Peer().sent[0].parameters, (wire::Table{{255, std::string("1234")}, {10, std::int32_t{1234}}}));
  Peer().Reply({226, 0, std::nullopt, {}});
  EXPECT_EQ(Client().State(), ClientState::JOINED);
  ASSERT_NE(Network::TarvicNetwork::room(), nullptr);
  EXPECT_EQ(Network::TarvicNetwork::room()->Name(), "1234");
  EXPECT_TRUE(Facade::IsNetworkReady());
  // Inside a room the network counts as ready but no longer as connected, so the two questions are
  // not interchangeable.
  EXPECT_FALSE(Facade::IsNetworkConnected());
  // OnJoinedRoom has been heard twice once this event has followed the reply, so its handlers must
  // bear a repeat.
  Peer().Event(255, {});
  EXPECT_EQ(AppHeard(), (std::vector{MessageType::OnJoinedRoom, MessageType::OnJoinedRoom}));
}

TEST_F(RoomLayerTest, AJoinReplyWithoutAJoinIsIgnored) {
  OnGameServer();
  // Replies 226 and 227 take effect only after a join was requested; here the state stays READY
  // and nothing is broadcast.
  Peer().Reply({226, 0, std::nullopt, {}});
  Peer().Reply({227, 0, std::nullopt, {}});
  EXPECT_EQ(Client().State(), ClientState::READY);
  EXPECT_TRUE(AppHeard().empty());
}

TEST_F(RoomLayerTest, AFailedJoinLeadsBackToTheLobbyAndStaysOnTheGameServer) {
  OnGameServer();
  ASSERT_TRUE(Network::TarvicNetwork::JoinRoom("9"));
  Peer().Reply({226, 32758, std::string("no such game"), {}});
  ASSERT_EQ(dialogs.size(), 1U);
  on_ok();
  EXPECT_EQ(scenes, std::vector<std::string>{"loader:Lobby"});
  // The failed join gives up the room, not the link: the client is still on the game server and
  // ready for another try.
  EXPECT_EQ(Client().Server, ServerConnection::GameServer);
  EXPECT_EQ(Client().State(), ClientState::READY);
}

TEST_F(RoomLayerTest, TheSnapshotTravelsUnsealedAsRaisedEvent215) {
  OnGameServer();
  wire::Value snapshot(wire::Custom{33, {1, 2, 3}});
  ASSERT_TRUE(Network::TarvicNetwork::SendUpdateCharacterProperties(snapshot));
  EXPECT_EQ(Peer().sent[0].code, 253);
  EXPECT_FALSE(Peer().sent[0].encrypted);
  // Key 244 holds the number of the raised event and key 245 its content, both wrapped in
  // operation 253.
  EXPECT_EQ(Peer().sent[0].parameters, (wire::Table{{244, std::uint8_t{215}}, {245, snapshot}}));
}

}  // namespace
