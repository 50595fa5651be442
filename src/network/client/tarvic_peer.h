#pragma once
// The realtime library's peer as the network client sees it: one connection
// attempt to a server, serviced from the main loop. An interface, so that the
// client's state machine, dispatch and push registry can be tested against a
// scripted peer; EnetTarvicPeer is the real one.
//
// Statuses and messages reach the PeerListener only inside Service and
// DispatchIncomingCommands. The owner drops a peer by releasing its last
// handle, also from inside one of the peer's own callbacks: the peer then
// delivers nothing more (a copy of the handle held elsewhere, such as the
// acknowledgement thread's for one tick, delays that). SendAcksOnly and the timing getters may be called
// from a background thread while the main thread services.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "network/wire/table.h"

namespace Network {

// What passed through one peer, one direction, while counting was on.
struct TrafficStats {
  std::int64_t messages = 0;  // operations out; replies and events in
  std::int64_t bytes = 0;     // their encoded bodies
};

// The same by kind of message.
struct GameLevelStats {
  std::int64_t operations = 0;
  std::int64_t responses = 0;
  std::int64_t events = 0;
};

class TarvicPeer {
 public:
  virtual ~TarvicPeer() = default;

  // Starts connecting to "host:port" (the application name is not used by
  // our server). False for a malformed address; a failed lookup or socket is
  // status 1023 later.
  virtual bool Connect(std::string_view address, const std::optional<std::string>& application_name) = 0;
  // Sends what is queued and closes; 1025 follows once. Nothing on a closed peer.
  virtual void Disconnect() = 0;
  // Every frame: sends, receives and delivers everything.
  virtual void Service() = 0;
  // Every physics step, in a loop: delivers one item; false when none was waiting.
  virtual bool DispatchIncomingCommands() = 0;
  // Up to ten times a frame: hands queued operations to the socket; true when more remain.
  virtual bool SendOutgoingCommands() = 0;
  // Any thread: acknowledges and keeps the link alive without delivering.
  virtual void SendAcksOnly() = 0;

  // Encodes the operation at once and queues it; false unless connected, and
  // when `encrypt` is asked before the key exchange finished. No table sends
  // an empty one.
  virtual bool OpCustom(std::uint8_t code, const wire::Table* parameters, bool reliable, std::uint8_t channel,
                        bool encrypt) = 0;

  // Starts the key exchange; 1048 follows, or 1023 when it fails.
  virtual bool EstablishEncryption() = 0;
  virtual bool IsEncryptionAvailable() const = 0;

  virtual void SetDisconnectTimeout(int milliseconds) = 0;
  virtual void SetPingInterval(int milliseconds) = 0;

  // Any thread. Round-trip time in ms, 0 until connected.
  virtual int RoundTripTime() const = 0;
  // Any thread. Milliseconds since the connect, and at the last send.
  virtual std::int64_t ConnectionTime() const = 0;
  virtual std::int64_t LastSendTime() const = 0;
  // The server's clock in ms; 0 before the key exchange.
  virtual std::int32_t ServerTime() const = 0;

  // What nothing in the game reads, for a developer's eyes: the address
  // asked for, the spread of the round-trip time, the reliable sends the
  // transport had to repeat lately, and counts of the traffic.
  virtual std::string ServerAddress() const { return {}; }
  virtual int RoundTripTimeVariance() const { return 0; }
  virtual int ResentReliableCommands() const { return 0; }
  virtual void SetTrafficStatsEnabled(bool) {}
  virtual bool TrafficStatsEnabled() const { return false; }
  // Zeroes the counts and restarts their clock.
  virtual void TrafficStatsReset() {}
  virtual std::int64_t TrafficStatsElapsedMs() const { return 0; }
  virtual TrafficStats TrafficStatsIncoming() const { return {}; }
  virtual TrafficStats TrafficStatsOutgoing() const { return {}; }
  virtual GameLevelStats TrafficStatsGameLevel() const { return {}; }
  // While set, Service and SendOutgoingCommands keep the queue and only
  // acknowledge (Service still delivers what came).
  virtual void SetSendingOnlyAcks(bool) {}
  virtual bool IsSendingOnlyAcks() const { return false; }
};

}  // namespace Network
