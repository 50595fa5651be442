#pragma once
// The client end of one connection to a server over ENet: connect, a key
// exchange, sealed and plain messages, and statuses (PeerStatus). A new peer
// is made for every connect attempt.
//
// Nothing is delivered inside a call that sends: Send queues the framed
// message in our own queue, SendOutgoing hands it to ENet, and the listener is
// called only from Service and DispatchIncoming, on the thread that calls
// them. Every ENet call and getter takes the peer's lock, which is never held
// during a callback, so that a background thread may call
// SendAcknowledgementsOnly and the timing getters while the main thread
// services. A listener may drop the peer from inside a callback with
// DropListener: the peer then delivers nothing more.
//
// The key exchange never falls back to plain text: when it fails or does not
// finish within the deadline, the attempt ends with ExceptionOnConnect.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct _ENetHost;  // NOLINT(bugprone-reserved-identifier): the library's own name
struct _ENetPeer;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace engine {

class PeerCipher;

class Peer {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnPeerStatus(int status) = 0;
    // `kind` is 1 to 127; `sealed` tells whether it came encrypted.
    virtual void OnPeerMessage(std::uint8_t kind, std::span<const std::uint8_t> body, bool sealed) = 0;
  };

  explicit Peer(Listener* listener);
  ~Peer();
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  // Starts connecting to "host:port". False for a malformed address; a name
  // that does not resolve (IPv4 only; the lookup blocks) or a socket that
  // cannot be made is reported later as ExceptionOnConnect. False also when
  // this peer was started before.
  bool Connect(std::string_view address);
  // Sends what we hold and closes after it; Disconnect is reported once, in a
  // later service. While connecting it stops at once (also reported later);
  // on a closed peer it does nothing and reports nothing.
  void Disconnect();

  // Sends everything queued, receives, and delivers everything received.
  void Service();
  // Delivers one received item (receiving first when none is waiting); false
  // when there was none.
  bool DispatchIncoming();
  // Hands queued messages to ENet and flushes; true when more remain.
  bool SendOutgoing();
  // Any thread. Lets ENet send acknowledgements and keep-alives and take in
  // what arrived, without delivering anything.
  void SendAcknowledgementsOnly();

  // Frames `body` under `kind` (1 to 127) and queues it. False unless
  // connected, for a bad kind or channel, for a body over the limit, and when
  // `seal` is asked before the key exchange finished.
  bool Send(std::uint8_t kind, std::span<const std::uint8_t> body, bool reliable, std::uint8_t channel,
            bool seal);

  // Starts the key exchange; false unless connected and not started before.
  // EncryptionEstablished follows, or ExceptionOnConnect.
  bool EstablishEncryption();
  bool IsEncryptionAvailable() const;

  // The listener gets nothing more from this peer.
  // Any thread.
  void DropListener() { listener_ = nullptr; }

  // ENet's time-out limits for the link, in milliseconds (also our deadline).
  void SetDisconnectTimeout(int milliseconds);
  void SetPingInterval(int milliseconds);

  // Any thread. Round-trip time in ms, 0 until connected.
  int RoundTripTime() const;
  // Any thread. Milliseconds since Connect, and at the last send.
  std::int64_t ConnectionTime() const;
  std::int64_t LastSendTime() const { return last_send_ms_.load(); }
  // The server's clock in ms, learnt at the key exchange; 0 before.
  std::int32_t ServerTime() const;
  // Any thread. The address Connect was given; ENet's spread of the
  // round-trip time in ms, and the reliable packets it had to send again in
  // its current measuring window (both 0 until connected).
  std::string Address() const;
  int RoundTripTimeVariance() const;
  int ResentReliable() const;

 private:
  enum class State { Fresh, Connecting, Connected, Disconnecting, Closed };
  struct Item {
    int status = 0;  // 0 for a message
    std::uint8_t kind = 0;
    std::vector<std::uint8_t> body;
    bool sealed = false;
  };
  struct Outgoing {
    std::vector<std::uint8_t> frame;
    bool reliable = true;
    std::uint8_t channel = 0;
  };

  using Clock = std::chrono::steady_clock;

  void Receive();         // under the lock
  void CheckDeadlines();  // under the lock
  void HandleFrame(std::span<const std::uint8_t> frame);
  void HandleKeyExchange(std::span<const std::uint8_t> body);
  bool SendQueued(std::size_t budget);  // under the lock; true when more remain
  void Close(int status);               // under the lock: ends the link and reports `status`
  bool Deliver(Item item);              // false once the listener was dropped

  std::atomic<Listener*> listener_;
  mutable std::mutex lock_;
  _ENetHost* host_ = nullptr;
  _ENetPeer* peer_ = nullptr;
  State state_ = State::Fresh;
  std::unique_ptr<PeerCipher> cipher_;
  bool exchange_started_ = false;
  std::atomic<bool> sealed_ready_{false};
  std::deque<Outgoing> outgoing_;
  std::deque<Item> incoming_;
  std::atomic<std::int64_t> started_ms_{0};    // steady clock, when Connect ran
  std::optional<Clock::time_point> deadline_;  // connect, key exchange or disconnect
  std::chrono::milliseconds deadline_length_;
  std::atomic<std::int64_t> last_send_ms_{0};
  std::atomic<std::int64_t> server_offset_ms_{0};
  std::string address_;
};

}  // namespace engine
