/*
 * Builds the server, then serves it from Step on one thread. A message comes from a peer host
 * through its Ear to OnMessage, which decodes it, and on to Handle, which finds the handler; one
 * with a run code runs inside a database transaction, and Answer sends the outcome. Both ports
 * share sessions_, whose key holds the role so that equal connection ids on the two hosts stay
 * apart.
 */
#include "server/server.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/peer/peer_status.h"
#include "engine/services/log.h"
#include "engine/services/wall_clock.h"
#include "network/wire/room_types.h"
#include "network/wire/wire_error.h"
#include "protocol/common/catalogue.h"
#include "server/database.h"
#include "server/families/families.h"
#include "server/http_side.h"
#include "server/matchmaking.h"
#include "server/player_text.h"
#include "server/room_registry.h"
#include "server/teams.h"

namespace server {
namespace {

constexpr std::string_view kTag = "Server";
constexpr std::int16_t kRefused = -1;           // ReturnCode::ERROR
constexpr std::int16_t kUnknownOperation = -2;  // the library's "operation unknown"
// Event codes the client takes as room events, never as pushes.
constexpr std::uint8_t kRoomEventCodes[] = {91, 93, 226, 253, 255};
// The event code a push goes under when its own opcode is one of those.
constexpr std::uint8_t kDivertedPushCode = 0;

const char* RoleName(Role role) { return role == Role::Master ? "master" : "game"; }

// create_directories returns true only when it made the folder, so an existing one keeps the
// permissions it has.
std::unique_ptr<Database> OpenData(const std::filesystem::path& folder) {
  std::error_code error;
  bool made = std::filesystem::create_directories(folder, error);
  if (error) {
    throw StartError(fmt::format("cannot make the data folder {}: {}", folder.string(), error.message()));
  }
  // The accounts are for this user's eyes only.
  if (made) std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
  try {
    return std::make_unique<Database>(folder / "server.db");
  } catch (const DatabaseError& failure) {
    throw StartError(failure.what());
  }
}

std::unique_ptr<engine::PeerHost> Listen(engine::PeerHost::Listener* ear, const std::string& address,
                                         std::uint16_t port) {
  try {
    return std::make_unique<engine::PeerHost>(ear, address, port);
  } catch (const engine::PeerHostError& failure) {
    throw StartError(failure.what());
  }
}

// Port 0 stays 0, so the system picks this one as well. 5055 gives 5056 and 5057, and the
// constructor's limit of 65533 keeps the sum within 65535.
std::uint16_t Next(std::uint16_t port, int step) {
  return port == 0 ? 0 : static_cast<std::uint16_t>(port + step);
}

}  // namespace

// A peer host's callbacks carry a connection id but not which host it belongs to, so each host
// gets its own ear, which adds the role. Server declares the ears before the hosts, so the hosts
// are destroyed first.
class Server::Ear : public engine::PeerHost::Listener {
 public:
  Ear(Server& server, Role role) : server_(server), role_(role) {}
  void OnConnected(engine::PeerHost::ConnectionId id) override { server_.OnConnected(role_, id); }
  void OnDisconnected(engine::PeerHost::ConnectionId id, bool) override { server_.OnDisconnected(role_, id); }
  void OnMessage(engine::PeerHost::ConnectionId id, std::uint8_t kind, std::span<const std::uint8_t> body,
                 bool sealed) override {
    server_.OnMessage(role_, id, kind, body, sealed);
  }

 private:
  Server& server_;
  Role role_;
};

Server::Server(const ServerOptions& options, ServerClock clock)
    : options_(options),
      clock_(std::move(clock)),
      started_at_(engine::WallClock::UtcMilliseconds()),
      database_(OpenData(options.data_folder)),
      master_ear_(std::make_unique<Ear>(*this, Role::Master)),
      game_ear_(std::make_unique<Ear>(*this, Role::Game)),
      random_(options.seed) {
  if (options.port > 65533) {
    throw StartError(
        fmt::format("port {} leaves no room for the game server and the HTTP side", options.port));
  }
  rooms_ = std::make_unique<RoomRegistry>(*this, *database_);
  RegisterAnnFamily(router_);
  RegisterAthFamily(router_);
  RegisterAthCountersFamily(router_);
  RegisterGamFamily(router_);
  RegisterInviteSettingsFamily(router_);
  RegisterIvtFamily(router_);
  RegisterPayFamily(router_);
  RegisterLobEventsFamily(router_);
  RegisterMahFamily(router_);
  RegisterMatchingFamily(router_);
  RegisterPngFamily(router_);
  RegisterShpFamily(router_);
  RegisterUdtFamily(router_);
  RegisterSbiFamily(router_);
  RegisterEvtFamily(router_);
  RegisterMsgFamily(router_);
  RegisterFriendsFamily(router_);
  RegisterProfileFamily(router_);
  RegisterOnlineRewardFamily(router_, options.online_reward_wait);
  master_ = Listen(master_ear_.get(), options.bind_address, options.port);
  game_ = Listen(game_ear_.get(), options.bind_address, Next(options.port, 1));
  // A server on every address is reached on loopback from this machine.
  bool any_address = options.bind_address.empty() || options.bind_address == "0.0.0.0";
  game_address_ = fmt::format("{}:{}", any_address ? "127.0.0.1" : options.bind_address, game_->Port());
  // Match starts name that address, which a player on another machine
  // cannot reach: say so, and how to name one that it can.
  if (any_address && options.announced_game_address.empty())
    engine::Log::Warning(kTag,
                         "listening on every address, but match starts name the game server as {}, which "
                         "only this machine reaches; players elsewhere need --bind with this machine's own "
                         "address, or --announce-game-address HOST:{}",
                         game_address_, game_->Port());
  teams_ = std::make_unique<Teams>();
  matching_ = std::make_unique<Matchmaking>(
      *this, *database_, *teams_,
      Matchmaking::Settings{
          options.announced_game_address.empty() ? game_address_ : options.announced_game_address,
          options.fill_wait, options.prepare_seconds, [this] { return clock_.Now(); }});
  http_ = std::make_unique<HttpSide>(options.bind_address, Next(options.port, 2));
  // The records and the room layer's types that requests may carry.
  protocol::RegisterCustomObjects(wire::CustomTypeRegistry::Shared());
  for (const auto& entry : wire::RoomTypes::Entries()) wire::CustomTypeRegistry::Shared().Register(entry);
  engine::Log::Info(kTag, "master on {}:{}, game server on {}, HTTP on {}, data in {}", options.bind_address,
                    master_->Port(), game_->Port(), http_->Port(), options.data_folder.string());
}

// Defined here because the header only forward-declares Database, HttpSide and others, and
// unique_ptr needs the complete type to delete one.
Server::~Server() = default;

// Only the master port is waited on, so game traffic and due timers can be held up for as long as
// `wait`. Messages come before RunDue, so a request that cancels a timer in this step gets there
// first.
void Server::Step(std::chrono::milliseconds wait) {
  master_->Service(wait);
  game_->Service();
  announcements_.Tick(*this, clock_.Now());
  clock_.RunDue();
  matching_->Tick();
  rooms_->Tick();
}

void Server::Shutdown(std::chrono::milliseconds grace) {
  for (const auto& [key, session] : sessions_) {
    HostOf(session.role).Close(session.connection, engine::PeerCloseReason::Server);
  }
  // The steady clock and not clock_, since a simulated time need not move while this loop runs and
  // the deadline might never come.
  auto deadline = std::chrono::steady_clock::now() + grace;
  while ((master_->ConnectionCount() > 0 || game_->ConnectionCount() > 0) &&
         std::chrono::steady_clock::now() < deadline) {
    master_->Service(std::chrono::milliseconds(5));
    game_->Service();
  }
  engine::Log::Info(kTag, "stopped; {} connection(s) did not close in time",
                    master_->ConnectionCount() + game_->ConnectionCount());
}

std::string Server::HttpAddress() const {
  const std::string& bind = options_.bind_address;
  bool any = bind == "0.0.0.0" || bind == "::" || bind.empty();
  std::string host = any ? "127.0.0.1" : bind;
  if (host.find(':') != std::string::npos) host = "[" + host + "]";
  return fmt::format("http://{}:{}", host, http_->Port());
}

std::uint16_t Server::MasterPort() const { return master_->Port(); }
std::uint16_t Server::GamePort() const { return game_->Port(); }
std::uint16_t Server::HttpPort() const { return http_->Port(); }

engine::PeerHost& Server::HostOf(Role role) { return role == Role::Master ? *master_ : *game_; }

bool Server::Push(const Session& session, const GameProtocol::Protocol::PushBase& push) {
  wire::Table table = push.ToDictionary();
  // Key 0 tells the two kinds of table apart: 1 in a push, 0 in what Answer sends.
  table.Set(0, std::uint8_t{1});
  std::uint8_t code = push.OpCode;
  // A push whose opcode is 226 leaves under event code 0, or the client would take it for a room
  // event. 0 is not in the list itself, so the rest of the loop leaves it alone.
  for (std::uint8_t reserved : kRoomEventCodes) {
    if (code == reserved) code = kDivertedPushCode;
  }
  return SendEvent(session, wire::EventData{code, table}, true);
}

bool Server::SendEvent(const Session& session, const wire::EventData& event, bool sealed) {
  engine::PeerHost& host = HostOf(session.role);
  return host.Send(session.connection, wire::PacketKind::Event, codec_.Encode(event), true, 0,
                   sealed && host.IsSealed(session.connection));
}

bool Server::SendResponse(const Session& session, const wire::OperationResponse& response, bool sealed) {
  engine::PeerHost& host = HostOf(session.role);
  return host.Send(session.connection, wire::PacketKind::Response, codec_.Encode(response), true, 0,
                   sealed && host.IsSealed(session.connection));
}

// An empty account_id never equals a number, so connections without a sign-in are passed over. The
// pointers lead into map nodes: they survive other sessions coming and going, but not the erase of
// their own in OnDisconnected.
std::vector<Session*> Server::SessionsOf(std::int64_t account_id) {
  std::vector<Session*> found;
  for (auto& [key, session] : sessions_) {
    if (session.account_id == account_id) found.push_back(&session);
  }
  return found;
}

std::vector<Session*> Server::SignedInSessions(Role role) {
  std::vector<Session*> found;
  for (auto& [key, session] : sessions_) {
    if (session.role == role && session.account_id) found.push_back(&session);
  }
  return found;
}

void Server::OnConnected(Role role, engine::PeerHost::ConnectionId connection) {
  // Assigns instead of inserting, so an entry left under the same id would be replaced and its
  // sign-in could not pass to the new connection.
  sessions_[{role, connection}] = Session{role, connection, std::nullopt};
  engine::Log::Info(kTag, "{} connection {} opened", RoleName(role), connection);
}

void Server::OnDisconnected(Role role, engine::PeerHost::ConnectionId connection) {
  if (auto found = sessions_.find({role, connection}); found != sessions_.end()) {
    rooms_->Leave(found->second);
    // The connection's captcha picture goes with it.
    if (!found->second.captcha_file.empty()) http_->Withdraw(found->second.captcha_file);
    std::optional<std::int64_t> account = found->second.account_id;
    // The account's last master link leaves its waiting room and its team.
    if (role == Role::Master && account) {
      sessions_.erase(found);
      // The closing session is already erased, so it does not count itself. An account with two
      // master links keeps its place when the first closes and loses it with the second; links to
      // the game port do not hold it.
      if (std::ranges::none_of(SessionsOf(*account),
                               [](Session* other) { return other->role == Role::Master; }))
        matching_->Disconnected(*account);
    }
  }
  sessions_.erase({role, connection});
  engine::Log::Info(kTag, "{} connection {} closed", RoleName(role), connection);
}

// A message that is no request, or cannot be decoded, is logged and gets no answer: there is no
// operation code to answer to. The connection is not closed here.
void Server::OnMessage(Role role, engine::PeerHost::ConnectionId connection, std::uint8_t kind,
                       std::span<const std::uint8_t> body, bool sealed) {
  auto found = sessions_.find({role, connection});
  if (found == sessions_.end()) return;
  if (kind != wire::PacketKind::Request) {
    engine::Log::Warning(kTag, "dropped a message of kind {} from {} connection {}", kind, RoleName(role),
                         connection);
    return;
  }
  wire::OperationRequest request;
  try {
    request = codec_.DecodeRequest(body);
  } catch (const wire::WireError& error) {
    engine::Log::Warning(kTag, "dropped an undecodable request from {} connection {}: {}", RoleName(role),
                         connection, error.what());
    return;
  }
  Handle(found->second, request, sealed);
}

void Server::Handle(Session& session, const wire::OperationRequest& request, bool sealed) {
  const wire::Value* run_code_value = request.parameters.Find(5);
  const std::string* run_code = run_code_value ? run_code_value->As<std::string>() : nullptr;
  RequestContext context{session, request.parameters, request.code, run_code ? *run_code : "",
                         *this,   *database_};
  if (!run_code) {
    // Tried in order: the opcode's own handler, after which nothing is answered from here, then
    // the room operations; only what both turn down is refused.
    if (const Router::Handler* operation = router_.FindOperation(request.code)) {
      (*operation)(context);
      return;
    }
    // The room operations answer with the library's own return code, which
    // is all a client reads of them; a raised event needs no answer.
    if (rooms_->Serve(session, request, sealed)) return;
    context.Fail(kRefused, fmt::format("Unknown request: operation {} without a run code.", request.code));
    // The refusal is given twice: -2 as the packet's return code and -1 under key 3 of the table.
    // A refused request with a run code keeps return code 0, and only the table tells.
    return Answer(session, request, context, sealed, kUnknownOperation, "Unknown operation.");
  }
  const Router::Route* route = router_.Find(*run_code);
  if (!route) {
    context.Fail(kRefused, fmt::format("Unknown request {}.", *run_code));
  } else if (route->access == Router::Access::SignedIn && !session.account_id) {
    context.Fail(kRefused, PlayerText(session, "Please sign in first.", "Hãy đăng nhập trước."));
  } else {
    try {
      // Without Commit the transaction is rolled back when it goes out of scope, on an exception
      // before the catch block runs. It covers the database only: pushes already sent and changes
      // in memory stay. The commit precedes Answer, so success is reported only once it is stored.
      Database::Transaction transaction(*database_);
      route->handler(context);
      if (context.error_text) {
        // A refused request changes nothing.
      } else {
        transaction.Commit();
      }
    } catch (const wire::WireError& error) {
      engine::Log::Warning(kTag, "a malformed {} request: {}", *run_code, error.what());
      // Answer builds on context.reply, so a half-filled one would go out with the error. This
      // reset is for exceptions only; nothing here clears the reply of a handler that refuses by
      // itself.
      context.reply.reset();
      context.Fail(kRefused, fmt::format("Malformed request {}.", *run_code));
    } catch (const std::exception& error) {
      engine::Log::Error(kTag, "{} failed: {}", *run_code, error.what());
      context.reply.reset();
      context.Fail(kRefused, "The server could not do that.");
    }
  }
  Answer(session, request, context, sealed);
}

void Server::Answer(Session& session, const wire::OperationRequest& request, const RequestContext& context,
                    bool sealed, std::int16_t return_code, std::optional<std::string> debug_message) {
  wire::Table table = context.reply ? *context.reply : wire::Table();
  table.Set(0, std::uint8_t{0});
  table.Set(1, request.code);
  const wire::Value* sender = request.parameters.Find(2);
  // The value is echoed only as an int32; a missing key or another type gives 0, so the field has
  // one type in each answer.
  table.Set(2, sender && sender->Is<std::int32_t>() ? *sender : wire::Value(std::int32_t{0}));
  // An error overrules what the handler put under keys 3 and 4. Without one, a key 3 set by the
  // handler goes out as it is; otherwise success is 0 with a null text.
  if (context.error_text) {
    table.Set(3, context.error_code);
    table.Set(4, *context.error_text);
  } else if (!table.Contains(3)) {
    table.Set(3, std::int16_t{0});
    table.Set(4, wire::Value());
  }
  table.Set(5, context.run_code);
  engine::PeerHost& host = HostOf(session.role);
  // `sealed` says how the request arrived, so the answer goes sealed only when the request did and
  // the link is.
  host.Send(
      session.connection, wire::PacketKind::Response,
      codec_.Encode(wire::OperationResponse{request.code, return_code, std::move(debug_message), table}),
      true, 0, sealed && host.IsSealed(session.connection));
}

}  // namespace server
