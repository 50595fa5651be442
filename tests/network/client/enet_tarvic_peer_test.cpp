/*
 * Exercises a real peer against a server in the same process, joined over the loopback address.
 * Neither end moves by itself: a test queues something, then Pump services the peer and the host
 * in turn until the expected result has been recorded. Most checks therefore read what Client and
 * EchoServer collected, not return values. ConnectSealed has to run before a test sends or pushes
 * anything, because both directions need a live connection and the sealed packets need a finished
 * key exchange.
 */
#include "network/client/enet_tarvic_peer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/peer/peer_host.h"
#include "engine/peer/peer_status.h"
#include "network/client/peer_listener.h"
#include "network/client/peer_slot.h"
#include "network/room/fallback_ack_thread.h"
#include "network/wire/packet_codec.h"
#include "support/expect_log.h"

namespace {

using namespace std::chrono_literals;
using engine::PeerStatus;
using wire::Value;

// Keeps what the peer reports in arrival order, so tests can compare whole sequences and counts.
struct Client : Network::PeerListener {
  std::vector<int> statuses;
  std::vector<wire::OperationResponse> responses;
  std::vector<wire::EventData> events;
  std::function<void()> on_event;
  void DebugReturn(int, std::string_view) override {}
  void OnOperationResponse(const wire::OperationResponse& response) override {
    responses.push_back(response);
  }
  void OnStatusChanged(int status) override { statuses.push_back(status); }
  void OnEvent(const wire::EventData& event) override {
    events.push_back(event);
    // The event is stored before the hook runs, so a hook that releases the peer still leaves its
    // event counted.
    if (on_event) on_event();
  }
};

// A server that answers every request with a response echoing its table.
struct EchoServer : engine::PeerHost::Listener {
  wire::PacketCodec codec;
  // Port 0 makes the system pick a free port, which is why Address() asks the host for the real
  // one.
  engine::PeerHost host{this, "127.0.0.1", 0};
  std::vector<engine::PeerHost::ConnectionId> connections;
  std::vector<std::pair<wire::OperationRequest, bool>> requests;
  void OnConnected(engine::PeerHost::ConnectionId id) override { connections.push_back(id); }
  void OnDisconnected(engine::PeerHost::ConnectionId, bool) override {}
  void OnMessage(engine::PeerHost::ConnectionId id, std::uint8_t, std::span<const std::uint8_t> body,
                 bool sealed) override {
    wire::OperationRequest request = codec.DecodeRequest(body);
    // The sealed flag is kept beside the request so that a test can tell how each one travelled.
    requests.emplace_back(request, sealed);
    wire::Bytes answer =
        codec.Encode(wire::OperationResponse{request.code, 0, std::nullopt, request.parameters});
    // The reply is sealed exactly when the request was, so an unsealed request also gets an
    // unsealed answer.
    host.Send(id, wire::PacketKind::Response, answer, true, 0, sealed);
  }
  void Push(const wire::EventData& event) {
    // at(0) throws while no client has connected, so a push must come after ConnectSealed. It goes
    // to the first connection, even if later ones exist.
    host.Send(connections.at(0), wire::PacketKind::Event, codec.Encode(event), true, 0, true);
  }
  std::string Address() const { return fmt::format("127.0.0.1:{}", host.Port()); }
};

class EnetTarvicPeerTest : public ::testing::Test {
 protected:
  // Runs at least one service round before it looks at the condition, and returns false once the
  // limit has passed. The null check lets it keep serving the host after a test has released the
  // peer.
  bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = 3s) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (peer_) peer_->Service();
      server_.host.Service(1ms);
      if (done()) return true;
    }
    return false;
  }
  // Expects an empty status list on entry: it waits for the first status, starts the key exchange,
  // then waits for exactly two. A failed assertion in here returns from this helper only, not from
  // the calling test.
  void ConnectSealed() {
    ASSERT_TRUE(peer_->Connect(server_.Address(), std::nullopt));
    ASSERT_TRUE(Pump([&] { return !client_.statuses.empty(); }));
    ASSERT_TRUE(peer_->EstablishEncryption());
    ASSERT_TRUE(Pump([&] { return client_.statuses.size() == 2; }));
    ASSERT_EQ(client_.statuses, (std::vector<int>{PeerStatus::Connect, PeerStatus::EncryptionEstablished}));
  }

  EchoServer server_;
  Client client_;
  // Declared last and so destroyed first: the listener it was given and the server are both still
  // alive when the fixture's handle goes.
  std::shared_ptr<Network::TarvicPeer> peer_ = Network::EnetTarvicPeer::Create(&client_);
};

TEST_F(EnetTarvicPeerTest, OperationsGoOutAndResponsesAndEventsComeBack) {
  ConnectSealed();
  wire::Table handshake{{0, Value(std::uint8_t{0})}, {2, Value(std::int32_t{7})}, {5, Value("UDT0")}};
  ASSERT_TRUE(peer_->OpCustom(215, &handshake, true, 0, true));
  ASSERT_TRUE(peer_->OpCustom(249, nullptr, true, 0, false));
  // A true result means more is waiting, so the empty loop hands over both requests before the
  // pumping starts.
  while (peer_->SendOutgoingCommands()) {
  }
  ASSERT_TRUE(Pump([&] { return client_.responses.size() == 2; }));
  EXPECT_EQ(server_.requests[0].first, (wire::OperationRequest{215, handshake}));
  EXPECT_TRUE(server_.requests[0].second);
  // A null table arrives as an empty one, not as an error.
  EXPECT_EQ(server_.requests[1].first, (wire::OperationRequest{249, {}}));
  EXPECT_FALSE(server_.requests[1].second);
  EXPECT_EQ(client_.responses[0], (wire::OperationResponse{215, 0, std::nullopt, handshake}));

  wire::EventData push{120, {{1, Value(std::uint8_t{120})}, {10, Value("hello")}}};
  server_.Push(push);
  ASSERT_TRUE(Pump([&] { return client_.events.size() == 1; }));
  EXPECT_EQ(client_.events[0], push);
}

TEST_F(EnetTarvicPeerTest, TrafficIsCountedOnlyWhileSwitchedOnAndAcksOnlyHoldsTheQueue) {
  ConnectSealed();
  EXPECT_EQ(peer_->ServerAddress(), server_.Address());
  wire::Table table{{5, Value("UDT0")}};
  ASSERT_TRUE(peer_->OpCustom(215, &table, true, 0, true));
  ASSERT_TRUE(Pump([&] { return client_.responses.size() == 1; }));
  // A full request and response have already passed by now, so the zero shows that nothing is
  // counted while the switch is off.
  EXPECT_EQ(peer_->TrafficStatsOutgoing().messages, 0) << "off by default";

  peer_->SetTrafficStatsEnabled(true);
  ASSERT_TRUE(peer_->OpCustom(215, &table, true, 0, true));
  server_.Push({120, {{1, Value(std::uint8_t{120})}}});
  ASSERT_TRUE(Pump([&] { return client_.responses.size() == 2 && client_.events.size() == 1; }));
  EXPECT_EQ(peer_->TrafficStatsOutgoing().messages, 1);
  EXPECT_GT(peer_->TrafficStatsOutgoing().bytes, 0);
  // Two incoming messages are one response plus one pushed event; the kinds below split the same
  // traffic.
  EXPECT_EQ(peer_->TrafficStatsIncoming().messages, 2);
  Network::GameLevelStats kinds = peer_->TrafficStatsGameLevel();
  EXPECT_EQ(kinds.operations, 1);
  EXPECT_EQ(kinds.responses, 1);
  EXPECT_EQ(kinds.events, 1);
  peer_->TrafficStatsReset();
  EXPECT_EQ(peer_->TrafficStatsIncoming().messages, 0);
  // A reset clears the counts but leaves the counting switched on.
  EXPECT_TRUE(peer_->TrafficStatsEnabled());

  peer_->SetSendingOnlyAcks(true);
  // The operation is still accepted and queued while only acknowledgements may go out. The server
  // stays at two requests until the switch is turned back, and then the held one yields the third
  // response.
  ASSERT_TRUE(peer_->OpCustom(215, &table, true, 0, true));
  EXPECT_FALSE(peer_->SendOutgoingCommands());
  Pump([] { return false; }, 100ms);  // the server's service sees nothing
  EXPECT_EQ(server_.requests.size(), 2u);
  peer_->SetSendingOnlyAcks(false);
  ASSERT_TRUE(Pump([&] { return client_.responses.size() == 3; }));
}

TEST_F(EnetTarvicPeerTest, AnUndecodablePacketIsDroppedAndTheLinkLivesOn) {
  ConnectSealed();
  testing_support::ExpectLoggedErrors errors(2, "dropped");
  auto id = server_.connections.at(0);
  server_.host.Send(id, wire::PacketKind::Event, wire::Bytes{1, 0, 5, 10}, true, 0, true);  // cut short
  server_.host.Send(id, 9, wire::Bytes{1, 2}, true, 0, false);                              // no such kind
  // Sent after the two bad packets, so its arrival shows the link got past them; the status count
  // then shows that no disconnect was reported.
  server_.Push(wire::EventData{92, {}});
  ASSERT_TRUE(Pump([&] { return !client_.events.empty(); }));
  EXPECT_EQ(client_.events[0].code, 92);
  EXPECT_EQ(client_.statuses.size(), 2u);
}

TEST_F(EnetTarvicPeerTest, APeerReleasedInsideItsOwnCallbackDeliversNothingMore) {
  ConnectSealed();
  client_.on_event = [&] { peer_.reset(); };
  server_.Push(wire::EventData{92, {}});
  server_.Push(wire::EventData{93, {}});
  // That something does not arrive can only be shown by waiting, so this runs for a fixed time
  // although the first event comes early.
  auto end = std::chrono::steady_clock::now() + 300ms;
  while (std::chrono::steady_clock::now() < end) {
    if (peer_) peer_->Service();  // the handle is released inside this call
    server_.host.Service(1ms);
  }
  EXPECT_EQ(client_.events.size(), 1u);
}

TEST_F(EnetTarvicPeerTest, TheAckThreadRunsBesideServicingAndPeerReplacement) {
  // The client's current peer, replaced on the main thread while the ack thread reads it.
  Network::PeerSlot current;
  current.Set(peer_);
  // Atomic because the acknowledgement thread reads it while this thread changes it.
  std::atomic<bool> queue_running{true};
  Network::FallbackAckThread acknowledger([&] { return current.Get(); },
                                          [&] { return queue_running.load(); });
  acknowledger.Start();
  ConnectSealed();
  for (int round = 0; round < 3; ++round) {
    acknowledger.Stop();
    acknowledger.Start();  // within one tick: still one thread
    // Rounds 0 and 2 run the queue and round 1 stops it, so the thread meets both of its reasons
    // to acknowledge.
    queue_running = round % 2 == 0;
    wire::Table table{{5, Value("PNG0")}};
    ASSERT_TRUE(peer_->OpCustom(249, &table, true, 0, true));
    // Responses are not cleared between rounds, so round 0 waits for one and round 2 for three.
    ASSERT_TRUE(Pump([&] { return client_.responses.size() == static_cast<std::size_t>(round + 1); }));
    std::this_thread::sleep_for(250ms);  // quiet: the thread acknowledges
    // A new peer for a new connect, as the client makes one.
    Client next_client;
    // Its listener is declared just before it and so outlives this handle at the end of the round.
    auto next = Network::EnetTarvicPeer::Create(&next_client);
    current.Set(next);
    auto old = std::exchange(peer_, next);
    old->Disconnect();
    old.reset();
    peer_ = Network::EnetTarvicPeer::Create(&client_);
    current.Set(peer_);
    // ConnectSealed counts statuses from zero, and the previous connection left its own in the
    // same client.
    client_.statuses.clear();
    ConnectSealed();
  }
  acknowledger.Stop();
  EXPECT_FALSE(acknowledger.ShouldRun());
}

}  // namespace
