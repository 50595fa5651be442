/*
 * Runs real ENet traffic over loopback, first between a Peer and a PeerHost, then with a raw ENet
 * endpoint on one side that can send frames the engine's classes would refuse to send. Nothing is
 * delivered unless both ends are serviced, so the tests loop over both until a condition holds or
 * a deadline passes. The listeners only record what they hear, and the tests read those lists. A
 * sealed link reports Connect, then EncryptionEstablished, then one status for its end, so the
 * length of the status list shows how far a link has come.
 */
#include "engine/peer/peer.h"

#include <enet/enet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/peer/peer_host.h"
#include "engine/peer/peer_limits.h"
#include "engine/peer/peer_status.h"
#include "support/expect_log.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using engine::PeerStatus;

Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

struct Received {
  std::uint8_t kind = 0;
  Bytes body;
  bool sealed = false;
  bool operator==(const Received&) const = default;
};

struct ClientEar : engine::Peer::Listener {
  std::vector<int> statuses;
  std::vector<Received> messages;
  // Runs after the message is stored, so a hook that acts on the peer finds the message already
  // counted.
  std::function<void()> on_message;
  void OnPeerStatus(int status) override { statuses.push_back(status); }
  void OnPeerMessage(std::uint8_t kind, std::span<const std::uint8_t> body, bool sealed) override {
    // The body is copied out of the span, so the record does not depend on the caller's buffer
    // after the call.
    messages.push_back({kind, {body.begin(), body.end()}, sealed});
    if (on_message) on_message();
  }
};

struct HostEar : engine::PeerHost::Listener {
  std::vector<engine::PeerHost::ConnectionId> connected;
  // The flag beside each id tells a time-out (true) from a deliberate close (false).
  std::vector<std::pair<engine::PeerHost::ConnectionId, bool>> disconnected;
  std::vector<Received> messages;
  void OnConnected(engine::PeerHost::ConnectionId id) override { connected.push_back(id); }
  void OnDisconnected(engine::PeerHost::ConnectionId id, bool timed_out) override {
    disconnected.emplace_back(id, timed_out);
  }
  void OnMessage(engine::PeerHost::ConnectionId, std::uint8_t kind, std::span<const std::uint8_t> body,
                 bool sealed) override {
    messages.push_back({kind, {body.begin(), body.end()}, sealed});
  }
};

// A host on a port of the system's choosing and a peer pointed at it.
class PeerTest : public ::testing::Test {
 protected:
  std::string Address() const { return fmt::format("127.0.0.1:{}", host_.Port()); }
  // Throws if no connection has been recorded yet, so it is for use after the link is up.
  engine::PeerHost::ConnectionId Id() const { return host_ear_.connected.at(0); }

  // Services both ends until `done` or the time is up.
  bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = 3s) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      peer_.Service();
      // The host's wait of up to 1 ms keeps this loop from spinning at full speed.
      host_.Service(1ms);
      if (done()) return true;
    }
    // A predicate that is never true turns Pump into a wait of fixed length, which the tests use
    // to show that nothing more arrives.
    return false;
  }
  // A failed ASSERT here returns from this helper only; the calling test is marked as failed but
  // goes on. On success the status list holds exactly two entries, which the later size checks
  // build on.
  void ConnectSealed() {
    ASSERT_TRUE(peer_.Connect(Address()));
    ASSERT_TRUE(Pump([&] { return !client_.statuses.empty(); }));
    ASSERT_EQ(client_.statuses, std::vector<int>{PeerStatus::Connect});
    // The key exchange is itself a message, so it starts only once Connect has been reported.
    ASSERT_TRUE(peer_.EstablishEncryption());
    ASSERT_TRUE(Pump([&] { return client_.statuses.size() == 2; }));
    ASSERT_EQ(client_.statuses.back(), PeerStatus::EncryptionEstablished);
  }

  // Members are destroyed in reverse order, so each listener is declared before the object that
  // holds a pointer to it and outlives that object.
  HostEar host_ear_;
  engine::PeerHost host_{&host_ear_, "127.0.0.1", 0};
  ClientEar client_;
  engine::Peer peer_{&client_};
};

TEST_F(PeerTest, CarriesSealedAndPlainMessagesBothWays) {
  ConnectSealed();
  EXPECT_TRUE(peer_.IsEncryptionAvailable());
  ASSERT_EQ(host_ear_.connected.size(), 1u);
  auto id = host_ear_.connected[0];
  EXPECT_TRUE(host_.IsSealed(id));

  ASSERT_TRUE(peer_.Send(1, Text("sealed"), true, 0, true));
  // After the body come reliable, channel and sealed: this one goes out unreliable, on channel 1
  // and in the clear.
  ASSERT_TRUE(peer_.Send(3, Text("plain"), false, 1, false));
  ASSERT_TRUE(host_.Send(Id(), 2, Text("answer"), true, 0, true));
  ASSERT_TRUE(host_.Send(Id(), 5, Text("snapshot"), true, 0, false));
  ASSERT_TRUE(Pump([&] { return host_ear_.messages.size() == 2 && client_.messages.size() == 2; }));
  EXPECT_EQ(host_ear_.messages[0], (Received{1, Text("sealed"), true}));
  EXPECT_EQ(host_ear_.messages[1], (Received{3, Text("plain"), false}));
  EXPECT_EQ(client_.messages[0], (Received{2, Text("answer"), true}));
  // Both answers went out reliable on channel 0, so they arrive in the order sent, although one is
  // sealed and the other is not.
  EXPECT_EQ(client_.messages[1], (Received{5, Text("snapshot"), false}));
  EXPECT_GT(peer_.ConnectionTime(), 0);
  EXPECT_GT(peer_.ServerTime(), 0);
}

TEST_F(PeerTest, RefusesSendsItCannotMake) {
  EXPECT_FALSE(peer_.Send(1, Text("early"), true, 0, false)) << "not connected";
  ASSERT_TRUE(peer_.Connect(Address()));
  ASSERT_TRUE(Pump([&] { return !client_.statuses.empty(); }));
  // Set up after the first refusal, so it covers just the four bad sends below, each logging one
  // error.
  testing_support::ExpectLoggedErrors errors(4);
  EXPECT_FALSE(peer_.Send(1, Text("x"), true, 0, true)) << "sealed before the key exchange";
  EXPECT_FALSE(peer_.Send(engine::PeerLimits::kKeyExchangeKind, Text("x"), true, 0, false));
  EXPECT_FALSE(peer_.Send(1, Text("x"), true, 2, false)) << "no such channel";
  // The kind byte goes in front of the body, so a body of kMessageBytes makes a frame one byte
  // over the limit.
  EXPECT_FALSE(peer_.Send(1, Bytes(engine::PeerLimits::kMessageBytes, 0), true, 0, false));
  // The refusals leave the link usable: a well-formed send still goes through.
  EXPECT_TRUE(peer_.Send(1, Text("x"), true, 0, false));
}

TEST_F(PeerTest, ReportsItsOwnDisconnectOnce) {
  ConnectSealed();
  ASSERT_TRUE(peer_.Send(1, Text("last words"), true, 0, true));
  peer_.Disconnect();
  // A second call while the close is under way must not add a second status.
  peer_.Disconnect();
  // The three statuses are Connect, EncryptionEstablished and Disconnect. The host's side is
  // awaited too, as the two ends learn of the close at different times.
  ASSERT_TRUE(Pump([&] { return client_.statuses.size() == 3 && !host_ear_.disconnected.empty(); }));
  EXPECT_EQ(client_.statuses.back(), PeerStatus::Disconnect);
  ASSERT_EQ(host_ear_.messages.size(), 1u) << "what was sent before the close still arrives";
  EXPECT_FALSE(host_ear_.disconnected[0].second) << "a deliberate close, not a time-out";
  peer_.Disconnect();
  // Waits the full 200 ms so that a stray status would have time to show up.
  Pump([] { return false; }, 200ms);
  EXPECT_EQ(client_.statuses.size(), 3u) << "a closed peer reports nothing";
}

TEST_F(PeerTest, ADisconnectWhileConnectingIsReportedByThePeer) {
  ASSERT_TRUE(peer_.Connect(Address()));
  peer_.Disconnect();
  // The host is never serviced in this test, so the status can come only from the peer itself.
  peer_.Service();
  EXPECT_EQ(client_.statuses, std::vector<int>{PeerStatus::Disconnect});
}

TEST_F(PeerTest, TheServersCloseReasonIsTheStatus) {
  ConnectSealed();
  ASSERT_TRUE(host_.Send(Id(), 2, Text("goodbye"), true, 0, true));
  host_.Close(host_ear_.connected[0], engine::PeerCloseReason::ServerUserLimit);
  // The reason given to Close travels with the disconnect and comes out as the third status, in
  // place of the plain Disconnect.
  ASSERT_TRUE(Pump([&] { return client_.statuses.size() == 3; }));
  EXPECT_EQ(client_.statuses.back(), PeerStatus::DisconnectByServerUserLimit);
  ASSERT_EQ(client_.messages.size(), 1u) << "the message sent before the close arrives";
}

// The server's close reaches ENet through an acknowledgement-only service,
// so the peer still counts as connected, but ENet refuses the flush.
TEST_F(PeerTest, AFailedFlushOnDisconnectIsReportedOnceAndOnlyOnce) {
  ConnectSealed();
  host_.Close(Id(), engine::PeerCloseReason::ServerUserLimit);
  auto end = std::chrono::steady_clock::now() + 300ms;
  // For 300 ms the host sends its close while the peer only acknowledges; no status reaches the
  // listener, since Service is not called.
  while (std::chrono::steady_clock::now() < end) {
    host_.Service(1ms);
    peer_.SendAcknowledgementsOnly();
  }
  // Send still succeeds because the peer has not yet processed the close.
  ASSERT_TRUE(peer_.Send(1, Text("too late"), true, 0, true));
  peer_.Disconnect();
  Pump([] { return false; }, 300ms);
  // Connect, EncryptionEstablished and SendError: the server's own close reason must not be
  // reported on top of the failed flush.
  ASSERT_EQ(client_.statuses.size(), 3u);
  EXPECT_EQ(client_.statuses.back(), PeerStatus::SendError);
}

TEST_F(PeerTest, DeliversNothingMoreOnceTheListenerIsDropped) {
  ConnectSealed();
  // Drops the listener from inside its own callback, the hardest moment, since the second message
  // may already be waiting in the same Service call.
  client_.on_message = [&] { peer_.DropListener(); };
  ASSERT_TRUE(host_.Send(Id(), 2, Text("one"), true, 0, false));
  ASSERT_TRUE(host_.Send(Id(), 2, Text("two"), true, 0, false));
  Pump([] { return false; }, 300ms);
  EXPECT_EQ(client_.messages.size(), 1u);
}

TEST_F(PeerTest, AcknowledgementsAloneKeepAPausedPeerConnected) {
  ConnectSealed();
  // Well below the 2500 ms pause that follows, so a silent link would have time to expire within
  // it.
  peer_.SetDisconnectTimeout(1000);
  std::atomic<bool> paused{true};
  // While this thread runs, the test's own thread touches only the host. The two time getters are
  // called here because they too have to work off the servicing thread.
  std::thread acknowledger([&] {
    while (paused) {
      peer_.SendAcknowledgementsOnly();
      (void)peer_.RoundTripTime();
      (void)peer_.ConnectionTime();
      std::this_thread::sleep_for(100ms);
    }
  });
  auto end = std::chrono::steady_clock::now() + 2500ms;
  int sent = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (sent < 5) {
      // Five reliable messages are sent early in the pause; the peer has to hold them until it is
      // serviced again.
      ASSERT_TRUE(host_.Send(Id(), 2, Bytes{static_cast<std::uint8_t>(sent++)}, true, 0, true));
    }
    host_.Service(20ms);
  }
  paused = false;
  // The thread must be gone before Pump, which calls Service on the same peer from this thread.
  acknowledger.join();
  ASSERT_TRUE(Pump([&] { return client_.messages.size() == 5; }));
  EXPECT_EQ(client_.statuses.size(), 2u) << "no disconnect while paused";
  EXPECT_TRUE(host_ear_.disconnected.empty());
  // The bodies are 0 to 4, so this checks order as well as number.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(client_.messages[i].body, Bytes{static_cast<std::uint8_t>(i)});
}

TEST(PeerAddress, MalformedAddressesAreRefusedAndUnknownNamesFailTheConnect) {
  // These fail inside Connect itself: a missing host, separator or port, a port that is not a
  // number, and ports outside 1 to 65535.
  for (const char* address : {"", "localhost", ":5055", "host:", "host:port", "host:70000", "host:0"}) {
    ClientEar ear;
    engine::Peer peer(&ear);
    EXPECT_FALSE(peer.Connect(address)) << address;
  }
  ClientEar ear;
  engine::Peer peer(&ear);
  // The address is well formed, so Connect accepts it; the failed lookup is reported as a status
  // by the next Service. Names under .invalid are reserved and never resolve.
  ASSERT_TRUE(peer.Connect("no-such-host.invalid:5055"));
  peer.Service();
  EXPECT_EQ(ear.statuses, std::vector<int>{PeerStatus::ExceptionOnConnect});
}

// A server of raw ENet that says whatever a test wants, to see what our peer
// makes of a bad key exchange or bad messages.
class RawServer {
 public:
  RawServer() {
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    // Four peers, two channels and no bandwidth limits. The port in the address is left at 0, so
    // the system picks one.
    host_ = enet_host_create(&address, 4, 2, 0, 0);
    ENetAddress bound{};
    // The chosen port is known only to the socket, so it is read back from there.
    enet_socket_get_address(host_->socket, &bound);
    port_ = bound.port;
  }
  ~RawServer() { enet_host_destroy(host_); }
  std::string Address() const { return fmt::format("127.0.0.1:{}", port_); }
  // Services once; returns the frames that came, and remembers the client.
  std::vector<Bytes> Service() {
    std::vector<Bytes> frames;
    ENetEvent event;
    while (enet_host_service(host_, &event, 1) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) client_ = event.peer;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        // Copied first, because the packet belongs to the receiver and is destroyed on the next
        // line.
        frames.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
      }
    }
    return frames;
  }
  void Send(const Bytes& frame) {
    // Needs a client already seen by Service, since client_ is null until then. ENet takes over
    // the packet once it is queued, and the flush sends it without waiting for the next Service.
    enet_peer_send(client_, 0, enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host_);
  }

 private:
  ENetHost* host_ = nullptr;
  ENetPeer* client_ = nullptr;
  std::uint16_t port_ = 0;
};

struct FailedExchange {
  const char* name;
  // False means the server stays silent, and the attempt has to end by time-out.
  bool answer;
  Bytes reply;
};

TEST(PeerKeyExchange, AFailedExchangeEndsTheAttemptAndNothingGoesPlain) {
  Bytes short_reply{0, 1, 2, 3};
  Bytes wrong_version(1 + 1 + 32 + 4, 0);
  // Byte 0 stays 0, the key exchange kind, so the frame is taken as an answer; byte 1 is the
  // version.
  wrong_version[1] = 9;
  for (const FailedExchange& failure :
       {FailedExchange{"a short answer", true, short_reply},
        FailedExchange{"another version", true, wrong_version}, FailedExchange{"no answer", false, {}}}) {
    SCOPED_TRACE(failure.name);
    // A bad answer logs one error, while silence logs none.
    testing_support::ExpectLoggedErrors errors(failure.answer ? 1 : 0);
    RawServer server;
    ClientEar ear;
    engine::Peer peer(&ear);
    // Lets the unanswered case end well inside the 3 s deadline.
    peer.SetDisconnectTimeout(400);
    ASSERT_TRUE(peer.Connect(server.Address()));
    std::vector<Bytes> heard;
    auto end = std::chrono::steady_clock::now() + 3s;
    bool asked = false;
    while (std::chrono::steady_clock::now() < end && ear.statuses.size() < 2) {
      peer.Service();
      // Asks once, after Connect; the loop ends when a second status arrives.
      if (!asked && ear.statuses == std::vector<int>{PeerStatus::Connect}) {
        asked = peer.EstablishEncryption();
      }
      for (auto& frame : server.Service()) {
        if (frame[0] == 0 && failure.answer) server.Send(failure.reply);
        heard.push_back(frame);
      }
    }
    EXPECT_EQ(ear.statuses, (std::vector<int>{PeerStatus::Connect, PeerStatus::ExceptionOnConnect}));
    EXPECT_FALSE(peer.IsEncryptionAvailable());
    // There is no falling back to plain text: even an unsealed send is refused once the exchange
    // has failed.
    EXPECT_FALSE(peer.Send(1, Text("login"), true, 0, false)) << "nothing goes out after a failed exchange";
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0][0], 0) << "only the key exchange was sent";
  }
}

TEST(PeerDrops, ForgedAndOversizedMessagesAreDroppedAndTheLinkLivesOn) {
  RawServer server;
  ClientEar ear;
  engine::Peer peer(&ear);
  ASSERT_TRUE(peer.Connect(server.Address()));
  // One deadline serves both waiting loops of this test.
  auto end = std::chrono::steady_clock::now() + 3s;
  while (ear.statuses.empty() && std::chrono::steady_clock::now() < end) {
    peer.Service();
    server.Service();
  }
  ASSERT_EQ(ear.statuses, std::vector<int>{PeerStatus::Connect});
  testing_support::ExpectLoggedErrors errors(3);
  server.Send(Bytes(40, 0x81));                                     // sealed, but no keys were made
  server.Send(Bytes(engine::PeerLimits::kMessageBytes + 1, 0x01));  // over our limit
  server.Send(Bytes{0x00, 1});                                      // a key exchange nobody asked for
  // All four frames are reliable and on one channel, so they arrive in order: once this good one
  // is heard, the three bad ones have been dealt with.
  server.Send(Bytes{0x04, 'o', 'k'});
  while (ear.messages.empty() && std::chrono::steady_clock::now() < end) {
    peer.Service();
    server.Service();
  }
  ASSERT_EQ(ear.messages.size(), 1u);
  EXPECT_EQ(ear.messages[0], (Received{4, Text("ok"), false}));
  // Still only Connect: a bad frame costs its sender that frame, not the link.
  EXPECT_EQ(ear.statuses.size(), 1u);
}

TEST(PeerHostDrops, ForgedAndOversizedMessagesAreDroppedAndTheLinkLivesOn) {
  HostEar ear;
  engine::PeerHost host(&ear, "127.0.0.1", 0);
  // With no address this raw host is a client only: one peer, two channels.
  ENetHost* raw = enet_host_create(nullptr, 1, 2, 0, 0);
  ENetAddress address{};
  enet_address_set_host(&address, "127.0.0.1");
  address.port = host.Port();
  ENetPeer* link = enet_host_connect(raw, &address, 2, 0);
  auto send = [&](const Bytes& frame) {
    // This only queues the frame; it leaves when the loop below services the raw host.
    enet_peer_send(link, 0, enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE));
  };
  auto end = std::chrono::steady_clock::now() + 3s;
  ENetEvent event;
  bool linked = false;
  while (!linked && std::chrono::steady_clock::now() < end) {
    while (enet_host_service(raw, &event, 0) > 0) linked |= event.type == ENET_EVENT_TYPE_CONNECT;
    host.Service(1ms);
  }
  ASSERT_TRUE(linked);
  testing_support::ExpectLoggedErrors errors(3);
  send(Bytes(40, 0x81));
  send(Bytes(engine::PeerLimits::kMessageBytes + 1, 0x01));
  send(Bytes{0x00, 7, 7});  // a malformed key exchange
  send(Bytes{0x04, 'o', 'k'});
  while (ear.messages.empty() && std::chrono::steady_clock::now() < end) {
    while (enet_host_service(raw, &event, 0) > 0) {
      // Packets from the host are of no interest but must still be freed.
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
    host.Service(1ms);
  }
  ASSERT_EQ(ear.messages.size(), 1u);
  EXPECT_EQ(ear.messages[0], (Received{4, Text("ok"), false}));
  EXPECT_TRUE(ear.disconnected.empty());
  // Tells the host at once without waiting for a reply. The link is part of the raw host, so it
  // must not be used after the destroy.
  enet_peer_disconnect_now(link, 0);
  enet_host_destroy(raw);
}

// ENet itself refuses a packet over our lowered limit before it is put
// together, so nothing of it is held or heard: our own size check, which
// logs, never sees it. (Being reliable and never acknowledged, it holds up
// that sender's link until the sender gives up; other links are untouched.)
TEST(PeerHostDrops, APacketOverTheLoweredEnetLimitIsRefusedUnheard) {
  HostEar ear;
  engine::PeerHost host(&ear, "127.0.0.1", 0);
  ENetHost* raw = enet_host_create(nullptr, 1, 2, 0, 0);  // ENet's own, higher limits
  ENetAddress address{};
  enet_address_set_host(&address, "127.0.0.1");
  address.port = host.Port();
  ENetPeer* link = enet_host_connect(raw, &address, 2, 0);
  auto pump = [&](const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    ENetEvent event;
    while (!done() && std::chrono::steady_clock::now() < end) {
      while (enet_host_service(raw, &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      }
      host.Service(1ms);
    }
    // Asks once more, so a condition met in the last round before the deadline still counts.
    return done();
  };
  ASSERT_TRUE(pump([&] { return !ear.connected.empty(); }, 3s));
  Bytes over(engine::PeerLimits::kEnetPacketBytes + 1, 0x01);
  enet_peer_send(link, 0, enet_packet_create(over.data(), over.size(), ENET_PACKET_FLAG_RELIABLE));
  // Absence is what is tested, so the wait runs its full 1500 ms.
  pump([] { return false; }, 1500ms);
  EXPECT_TRUE(ear.messages.empty());
  EXPECT_TRUE(ear.disconnected.empty());
  enet_peer_disconnect_now(link, 0);
  enet_host_destroy(raw);
}

TEST(PeerHostStart, APortInUseIsAOneLineError) {
  HostEar ear;
  engine::PeerHost first(&ear, "127.0.0.1", 0);
  try {
    // The first host asked for port 0, so its real port has to be taken from Port(). The second
    // constructor must throw.
    engine::PeerHost second(&ear, "127.0.0.1", first.Port());
    FAIL() << "a second host took the same port";
  } catch (const engine::PeerHostError& error) {
    std::string text = error.what();
    // The error has to name the port in use, so that whoever reads it can tell which one clashed.
    EXPECT_NE(text.find(std::to_string(first.Port())), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos);
  }
}

}  // namespace
