#pragma once
// The server end: one UDP port that many peers connect to. Each connection
// gets an id that is never reused in the host's life. The host answers each
// connection's key exchange by itself and then accepts sealed and plain
// messages mixed; a message that does not open, or is over the size limit,
// is logged and dropped and the connection lives on. One thread only: the
// listener is called inside Service.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

struct _ENetHost;  // NOLINT(bugprone-reserved-identifier): the library's own name
struct _ENetPeer;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace engine {

class PeerCipher;

// The host could not start: the port is taken, the address is not ours, and the like.
class PeerHostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PeerHost {
 public:
  using ConnectionId = std::uint32_t;

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnConnected(ConnectionId connection) = 0;
    // `timed_out` when the link went silent rather than being closed.
    virtual void OnDisconnected(ConnectionId connection, bool timed_out) = 0;
    virtual void OnMessage(ConnectionId connection, std::uint8_t kind, std::span<const std::uint8_t> body,
                           bool sealed) = 0;
  };

  // Listens on `bind_address` ("127.0.0.1", "0.0.0.0", a name) and `port`;
  // throws PeerHostError with a one-line reason when it cannot.
  PeerHost(Listener* listener, const std::string& bind_address, std::uint16_t port,
           std::size_t max_connections = 256);
  ~PeerHost();
  PeerHost(const PeerHost&) = delete;
  PeerHost& operator=(const PeerHost&) = delete;

  // Waits up to `wait` for traffic, then delivers everything that came.
  void Service(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
  // False for an unknown or closing connection, a bad kind or channel, a body
  // over the limit, or `seal` before that connection's key exchange.
  bool Send(ConnectionId connection, std::uint8_t kind, std::span<const std::uint8_t> body, bool reliable,
            std::uint8_t channel, bool seal);
  // Closes after what was sent; the peer sees `reason` (PeerCloseReason).
  void Close(ConnectionId connection, std::uint32_t reason);
  bool IsSealed(ConnectionId connection) const;
  std::size_t ConnectionCount() const { return connections_.size(); }
  // The port listened on (the one the system chose when 0 was asked for).
  std::uint16_t Port() const;
  // The host's clock in ms since it started, which peers learn at the key exchange.
  std::int32_t Time() const;

 private:
  struct Connection;

  void HandleFrame(Connection& connection, std::span<const std::uint8_t> frame);
  void AnswerKeyExchange(Connection& connection, std::span<const std::uint8_t> body);

  Listener* listener_;
  _ENetHost* host_ = nullptr;
  std::map<_ENetPeer*, std::unique_ptr<Connection>> connections_;
  std::map<ConnectionId, _ENetPeer*> by_id_;
  ConnectionId next_id_ = 1;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace engine
