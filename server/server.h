#pragma once
// The local server in one object: the master server and the game server on
// two ports of the engine's peer host, the HTTP side, the accounts in SQLite,
// and the routing of every request to its family's handler. Single-threaded:
// Step services both hosts on the calling thread (the HTTP side answers on
// its own threads and touches nothing else).
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/peer/peer_host.h"
#include "network/wire/packet_codec.h"
#include "server/announcements.h"
#include "server/router.h"
#include "server/server_clock.h"
#include "server/server_options.h"
#include "server/session.h"

namespace server {

class Database;
class HttpSide;
class Matchmaking;
class RoomRegistry;
class Teams;

// The server cannot start: a port in use, a data folder it cannot write. One line.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Server {
 public:
  // Real time unless `clock` is given another source.
  explicit Server(const ServerOptions& options, ServerClock clock = ServerClock());
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Waits up to `wait` for traffic on the master port, then serves what came
  // on both and runs the timers that are due.
  void Step(std::chrono::milliseconds wait);
  // A graceful stop: closes every connection as the server's own close
  // (1041, which clients take as final) and serves until each is gone or
  // `grace` has passed in real time. Nothing is served afterwards.
  void Shutdown(std::chrono::milliseconds grace);

  // Sends a push to one session: its table with key 0 = 1, as an event.
  bool Push(const Session& session, const GameProtocol::Protocol::PushBase& push);
  // A response or an event as it stands, sealed when asked and the link is.
  bool SendResponse(const Session& session, const wire::OperationResponse& response, bool sealed);
  bool SendEvent(const Session& session, const wire::EventData& event, bool sealed);
  // The game server's rooms.
  RoomRegistry& Rooms() { return *rooms_; }
  // The sessions signed in to `account_id`, on either port.
  std::vector<Session*> SessionsOf(std::int64_t account_id);
  // The signed-in sessions on one port.
  std::vector<Session*> SignedInSessions(Role role);
  // The waiting rooms and the teams of the master server.
  Matchmaking& Matching() { return *matching_; }
  Teams& Parties() { return *teams_; }
  // "host:port" of the game server, as a client reaches it.
  const std::string& GameAddress() const { return game_address_; }

  HttpSide& Http() { return *http_; }
  // "http://host:port" of the HTTP side, as a client on this machine reaches it.
  std::string HttpAddress() const;
  // When the server started, in UTC milliseconds.
  std::int64_t StartedAt() const { return started_at_; }

  std::uint16_t MasterPort() const;
  std::uint16_t GamePort() const;
  std::uint16_t HttpPort() const;
  std::mt19937_64& Random() { return random_; }
  const ServerOptions& Options() const { return options_; }
  ServerClock& Clock() { return clock_; }

 private:
  class Ear;

  void OnConnected(Role role, engine::PeerHost::ConnectionId connection);
  void OnDisconnected(Role role, engine::PeerHost::ConnectionId connection);
  void OnMessage(Role role, engine::PeerHost::ConnectionId connection, std::uint8_t kind,
                 std::span<const std::uint8_t> body, bool sealed);
  void Handle(Session& session, const wire::OperationRequest& request, bool sealed);
  void Answer(Session& session, const wire::OperationRequest& request, const RequestContext& context,
              bool sealed, std::int16_t return_code = 0, std::optional<std::string> debug_message = {});
  engine::PeerHost& HostOf(Role role);

  ServerOptions options_;
  ServerClock clock_;
  std::int64_t started_at_ = 0;
  std::unique_ptr<Database> database_;
  Router router_;
  wire::PacketCodec codec_;
  std::unique_ptr<Ear> master_ear_;
  std::unique_ptr<Ear> game_ear_;
  std::unique_ptr<engine::PeerHost> master_;
  std::unique_ptr<engine::PeerHost> game_;
  std::unique_ptr<HttpSide> http_;
  std::unique_ptr<RoomRegistry> rooms_;
  std::unique_ptr<Teams> teams_;
  std::unique_ptr<Matchmaking> matching_;
  std::string game_address_;
  std::map<std::pair<Role, engine::PeerHost::ConnectionId>, Session> sessions_;
  std::mt19937_64 random_;
  Announcements announcements_;
};

}  // namespace server
