/*
 * Runs the connection as a state machine fed by the peer's callbacks. Status codes become Notify
 * calls, and the client's own handler, subscribed first in the constructor, records the state,
 * broadcasts it and starts, stops or retries the connection, often by a nested Notify. Events and
 * replies take another path: a few are handled here and the rest go to DataProcessor. The current
 * peer sits in PTPeer, and methods take a shared copy of it, so that it outlives the call even
 * when a new peer replaces it. SetState alone changes the state silently; StartTarvicClient then
 * reads that state to choose its target.
 */
#include "network/client/tarvic_client.h"

#include <any>
#include <exception>
#include <map>

#include "engine/peer/peer_status.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "framework/config/deployment_settings.h"
#include "framework/config/server_config.h"
#include "framework/core/broadcast_receiver.h"
#include "framework/core/debug_logger.h"
#include "framework/core/framework_hooks.h"
#include "network/client/connection_recovery.h"
#include "network/client/data_processor.h"
#include "network/client/enet_tarvic_peer.h"
#include "network/client/network_hooks.h"
#include "network/client/push_manager.h"
#include "network/room/tarvic_handler.h"
#include "network/tools/replay_decoder.h"
#include "network/wire/message_base.h"
#include "network/wire/packet.h"
#include "protocol/png/png_messages.h"

namespace Network {
namespace {

std::string ModeName(TarvicClient::IEReconnet mode) {
  return mode == TarvicClient::IEReconnet::LGI1 ? "LGI1" : "NORMAL";
}

using framework::BroadcastReceiver;
using framework::DebugLogger;
using framework::MessageCode;
using framework::MessageType;

// Room events that bypass dispatch, and the codes the client handles itself.
constexpr std::uint8_t kEventBullets = 91;
constexpr std::uint8_t kEventStatusList = 93;
// The same number as kOperationJoinRoom, but events and operation replies arrive through different
// callbacks, so the two never meet.
constexpr std::uint8_t kEventJoinIgnored = 226;
constexpr std::uint8_t kEventSnapshot = 253;
constexpr std::uint8_t kEventJoin = 255;
constexpr std::uint8_t kOperationJoinRoom = 226;
constexpr std::uint8_t kOperationCreateRoom = 227;
// Replies whose server text is shown as a notification on an error.
constexpr std::uint8_t kNotifyingOperations[] = {198, 157};
// Compared with the string under key 1 of an event; a match switches the client to mode LGI1, in
// which a lost connection is not rebuilt.
constexpr std::string_view kLogoutMarker = "LGI-1";

// The process-wide client. The main thread makes and replaces it; the
// acknowledgement thread only reads its peer, under the same lock, and never
// makes one.
struct InstanceSlot {
  // Guards the pointer below, not the client's members; the state has a lock of its own.
  std::mutex lock;
  std::unique_ptr<TarvicClient> client;
};

// A function-local static, because either thread may come here first and the language makes its
// initialisation thread-safe.
InstanceSlot& Slot() {
  static InstanceSlot slot;
  return slot;
}

TarvicClient::PeerFactory& Factory() {
  static TarvicClient::PeerFactory factory;
  return factory;
}

// An empty factory means the ENet peer, so setting an empty function brings the real one back. The
// factory is kept apart from the client and survives Reset.
std::shared_ptr<TarvicPeer> MakePeer(PeerListener* listener) {
  if (Factory()) return Factory()(listener);
  return EnetTarvicPeer::Create(listener);
}

// The values are stored as std::string and std::int32_t, the types a receiver must name in its
// any_cast. Without a param the map is empty, not filled with defaults.
std::any HostPortTable(const std::optional<TarvicClient::HostPort>& param) {
  std::map<std::string, std::any> table;
  if (param) {
    table["host"] = param->host;
    table["port"] = param->port;
  }
  return table;
}

// Waits first, so the first ping leaves 5 seconds after the start. It ends by itself once the
// client is no longer ready, and a later READY starts a new one. It holds a bare pointer, so the
// client has to stop it before it goes.
engine::Routine PingCoroutine(TarvicClient* client) {
  while (client->IsReady()) {
    co_await engine::Seconds(TarvicClient::kPingSeconds);
    DebugLogger::Log(TarvicClient::TAG,
                     fmt::format("Send ping: {} , State: {}", client->IsReady(), EnumText(client->State())));
    // The state may have changed during the wait, so the loop's own check is too old to send on.
    if (!client->IsReady()) break;
    // Fetched anew each round, so the ping follows a replaced peer.
    if (auto peer = client->CurrentPeer())
      peer->OpCustom(TarvicClient::kPingOperation, nullptr, true, 0, peer->IsEncryptionAvailable());
  }
}

// Null both for a missing key and for a value of another type. Use the result before the table is
// changed or moved.
template <typename T>
const T* Read(const wire::Table& table, std::uint8_t key) {
  const wire::Value* value = table.Find(key);
  return value ? value->As<T>() : nullptr;
}

}  // namespace

TarvicClient::TarvicClient() {
  host_ = framework::ServerConfig::HOST_DEFAULT;
  port_ = framework::ServerConfig::PORT_DEFAULT;
  InitTarvic();
  // The first subscriber, so the later ones run after the state was recorded. It captures this,
  // which is one reason the client cannot be copied.
  HandleNetworkEvent.Add([this](ClientState new_state, const std::optional<HostPort>& param) {
    HandleNetworkImpl(new_state, param);
  });
}

void TarvicClient::InitTarvic() {
  lobby = Tarvic::LoadBalancingPeer::TypedLobby::Default;
  LocalPlayer = TarvicPlayer(true, -1, playername);
}

TarvicClient::~TarvicClient() {
  // The ping routine holds a bare pointer to this client and must be gone before the members are.
  StopPing();
  PTPeer.Set(nullptr);
}

TarvicClient& TarvicClient::Instance() {
  InstanceSlot& slot = Slot();
  // Only the main thread comes here, so the client cannot vanish after the lock is let go.
  std::lock_guard guard(slot.lock);
  // The constructor runs under the lock, which is not recursive: nothing it calls may use Instance
  // or PeerOfInstance, or the thread would block on itself.
  if (!slot.client) slot.client = std::make_unique<TarvicClient>();
  return *slot.client;
}

void TarvicClient::Reset() {
  // Built before the lock is taken, which keeps the locked part down to a swap of pointers. A
  // reference taken from Instance earlier dangles once this returns.
  auto fresh = std::make_unique<TarvicClient>();
  {
    std::lock_guard guard(Slot().lock);
    std::swap(Slot().client, fresh);
  }
  // The old client goes outside the lock: its peer may still be serviced elsewhere.
}

std::shared_ptr<TarvicPeer> TarvicClient::PeerOfInstance() {
  InstanceSlot& slot = Slot();
  std::lock_guard guard(slot.lock);
  // The shared pointer is copied while the lock is held, so the peer stays valid for the caller
  // even if Reset drops the client right after.
  return slot.client ? slot.client->CurrentPeer() : nullptr;
}

void TarvicClient::SetPeerFactory(PeerFactory factory) { Factory() = std::move(factory); }

ClientState TarvicClient::State() const {
  std::lock_guard guard(state_lock_);
  return state_;
}

bool TarvicClient::IsReady() const {
  // One snapshot for both comparisons; two calls of State could see two different states when
  // another thread is writing.
  ClientState state = State();
  return state == ClientState::READY || state == ClientState::JOINED;
}

// JOINED is left out here and in IsActive: a client in a room is ready, yet neither connected nor
// active by these two.
bool TarvicClient::Is_Connected() const {
  ClientState state = State();
  return state == ClientState::CONNECTED || state == ClientState::READY;
}

bool TarvicClient::IsActive() const {
  ClientState state = State();
  return state == ClientState::CONNECTING || state == ClientState::CONNECTED || state == ClientState::READY;
}

// Records the state without telling a subscriber or the bus. Notify is the way to announce a
// change.
void TarvicClient::SetState(ClientState state) {
  std::lock_guard guard(state_lock_);
  state_ = state;
}

// The current state picks the target: INIT and DISCONNECT lead to the master server, DEATH too if
// the master was the target and a default host is set, and DISCONNECT_GAMESERVER leads to the game
// server. From any other state the address stays empty and the start ends in CONNECT_FAIL.
void TarvicClient::StartTarvicClient() {
  std::string address;
  try {
    DebugLogger::Log(
        TAG, fmt::format("-------------------- STATE ----------------------: {} , this.GameServerAddress: {}",
                         EnumText(State()), GameServerAddress));
    ClientState state = State();
    bool to_master = state == ClientState::INIT || state == ClientState::DISCONNECT ||
                     (state == ClientState::DEATH && Server == ServerConnection::MasterServer &&
                      !framework::ServerConfig::HOST_DEFAULT.empty());
    if (to_master) {
      host_ = framework::ServerConfig::HOST_DEFAULT;
      port_ = framework::ServerConfig::PORT_DEFAULT;
      MasterServerAddress = fmt::format("{}:{}", host_, port_);
      address = MasterServerAddress;
      SetState(ClientState::CONNECTING);
      Server = ServerConnection::MasterServer;
    } else if (state == ClientState::DISCONNECT_GAMESERVER) {
      address = GameServerAddress;
      SetState(ClientState::CONNECTING_GAMESERVER);
      Server = ServerConnection::GameServer;
    }
    // The old peer goes here; should this run inside its own callback, the
    // peer stays alive for the rest of that call and delivers nothing more.
    std::shared_ptr<TarvicPeer> peer = MakePeer(this);
    peer->SetTrafficStatsEnabled(trafficStatsEnabled_);
    // In the slot before Connect, so that a status callback that looks for the current peer finds
    // this one.
    PTPeer.Set(peer);
    if (to_master && leaving_game_server_) {
      // The game server's peer is gone: what it sent that nobody took stays behind.
      leaving_game_server_ = false;
      // Done only after the slot was changed, so the old peer can park nothing behind this
      // cleanup.
      PushManager::Instance().ForgetGameServerPushes();
    }
    if (address.empty()) {
      Notify(ClientState::CONNECT_FAIL, Here());
      return;
    }
    Notify(ClientState::CONNECTING, Here());
    if (!peer->Connect(address, framework::ServerConfig::NAME_DEFAULT.empty()
                                    ? std::nullopt
                                    : std::optional(framework::ServerConfig::NAME_DEFAULT))) {
      Notify(ClientState::CONNECT_FAIL, Here());
      return;
    }
    peer->SetDisconnectTimeout(kDisconnectTimeoutMs);
  } catch (const std::exception& error) {
    // Subscribers run inside the try block as well, so an exception from one of them also ends
    // here and counts as a failed connect.
    engine::Log::Error(TAG, "the connect to {} failed: {}", address, error.what());
    Notify(ClientState::CONNECT_FAIL, Here());
  }
}

// The peer stays in the slot, so HasPeer is still true afterwards and FetchData goes on servicing
// it.
void TarvicClient::StopTarvicClient() {
  DebugLogger::Log(TAG, "StopTarvicClient: " + EnumText(State()));
  StopPing();
  auto peer = PTPeer.Get();
  if (!peer) {
    DebugLogger::LogError(TAG, "StopTarvicClient: no peer to disconnect");
    return;
  }
  try {
    peer->Disconnect();
  } catch (const std::exception& error) {
    DebugLogger::LogError(TAG, std::string("StopTarvicClient") + error.what());
  }
}

// Only sets the state and target that the next StartTarvicClient reads. No subscriber runs.
void TarvicClient::DisconnectThenGoTo(ServerConnection connection) {
  DebugLogger::LogError(TAG, "DISCONNECT THEN GO TO: " + EnumText(connection));
  if (connection == ServerConnection::GameServer) {
    Server = ServerConnection::GameServer;
    SetState(ClientState::DISCONNECT_GAMESERVER);
  } else if (connection == ServerConnection::MasterServer) {
    // Reads Server before the next line overwrites it. The old flag is kept by the "or": a second
    // call finds Server already at the master and would otherwise clear it before the cleanup has
    // run.
    leaving_game_server_ = leaving_game_server_ || Server == ServerConnection::GameServer;
    Server = ServerConnection::MasterServer;
    SetState(ClientState::DISCONNECT);
  }
}

void TarvicClient::DisConnect() {
  DebugLogger::LogError(TAG, "DisConnect : " + EnumText(Server));
  DebugLogger::LogError(TAG, "DISCONNECT -----: " + EnumText(Server));
  if (Server == ServerConnection::NameServer) return;
  // The state remembers the target, so the next start goes back to the same kind of server: from a
  // game server to GameServerAddress, else to the master.
  SetState(Server == ServerConnection::GameServer ? ClientState::DISCONNECT_GAMESERVER
                                                  : ClientState::DISCONNECT);
  StopPing();
  // Dropped: nothing services it any more, so none of its reports arrive.
  if (auto peer = PTPeer.Set(nullptr)) peer->Disconnect();
}

void TarvicClient::ServerChangedHandler(bool changed) {
  DebugLogger::Log(TAG,
                   fmt::format("ServerChangedHandler: {}, {}:{}", changed ? "True" : "False", host_, port_));
}

void TarvicClient::SetServerHost(std::string host, std::int32_t port) {
  host_ = std::move(host);
  port_ = port;
}

bool TarvicClient::RegisterObject(const wire::CustomTypeRegistry::Entry& entry) {
  bool registered = wire::CustomTypeRegistry::Shared().Register(entry);
  Corvane::Client::Tarvic::Protocol::TryRegisterType(entry);
  return registered;
}

// An empty slot is what triggers a connect. After DEATH the old peer is still there, so this does
// not reconnect by itself.
void TarvicClient::FetchData() {
  if (auto peer = PTPeer.Get()) {
    peer->Service();
  } else {
    StartTarvicClient();
  }
}

void TarvicClient::PingLienTuc() {
  auto peer = PTPeer.Get();
  if (!peer || !IsReady()) return;
  GameProtocol::PNG::PNG0_Request ping;
  ping.TimePing = peer->RoundTripTime();
  wire::Table table = ping.ToDictionary();
  // The same operation as the ping routine's, which sends no table. OnOperationResponse drops the
  // replies to both.
  peer->OpCustom(kPingOperation, &table, true, 0, peer->IsEncryptionAvailable());
}

bool TarvicClient::StartTarvicPeer(const std::string& address, ServerConnection connection) {
  return ConnectNewPeer(address, connection, std::string());
}

// Makes no Notify, so a failure is neither retried nor broadcast and the caller must act on false.
// A transport other than UDP is refused before anything changes; after a failed Connect the new
// target and peer stay in place.
bool TarvicClient::ConnectNewPeer(const std::string& address, ServerConnection connection,
                                  const std::string& application_name) {
  if (TransportProtocol != ConnectionProtocol::Udp) {
    engine::Log::Error(TAG, "cannot connect to {}: this peer speaks UDP only", address);
    return false;
  }
  Server = connection;
  std::shared_ptr<TarvicPeer> peer = MakePeer(this);
  peer->SetTrafficStatsEnabled(trafficStatsEnabled_);
  PTPeer.Set(peer);
  if (!peer->Connect(address, application_name)) return false;
  peer->SetDisconnectTimeout(kDisconnectTimeoutMs);
  return true;
}

std::string TarvicClient::GetNameServerAddress() const {
  std::string_view scheme;
  int port = 5058;
  switch (TransportProtocol) {
    case ConnectionProtocol::Udp: break;
    case ConnectionProtocol::Tcp: port = 4533; break;
    case ConnectionProtocol::WebSocket:
      scheme = "ws://";
      port = 9093;
      break;
    case ConnectionProtocol::WebSocketSecure:
      scheme = "wss://";
      port = 19093;
      break;
  }
  return fmt::format("{}{}:{}", scheme, framework::DeploymentSettings::Game().NameServerHost(), port);
}

bool TarvicClient::ConnectToRegionMaster(const std::string& region) {
  if (TarvicHandler::AppQuits) {
    engine::Log::Warning(TAG,
                         "Ignoring Connect() because app gets closed. If this is an error, check "
                         "TarvicHandler.AppQuits.");
    return false;
  }
  CloudRegion = region;
  // Has to come before GetNameServerAddress, which takes scheme and port from the transport chosen
  // here. In mode AuthOnceWss that is the secure web socket, which ConnectNewPeer refuses, so the
  // result is false.
  SetupProtocol(ServerConnection::NameServer);
  IsUsingNameServer = true;
  cachedServerAddress = GetNameServerAddress();
  cachedApplicationName = "ns";
  cachedProtocolType = TransportProtocol;
  if (!ConnectNewPeer(cachedServerAddress, ServerConnection::NameServer, cachedApplicationName)) return false;
  SetState(ClientState::CONNECTING);
  return true;
}

// Secure web sockets are chosen only for the name server in mode AuthOnceWss; any other call goes
// back to SettingsProtocol.
void TarvicClient::SetupProtocol(ServerConnection server_type) {
  ConnectionProtocol chosen = server_type == ServerConnection::NameServer &&
                                      AuthMode == Tarvic::LoadBalancingPeer::AuthModeOption::AuthOnceWss
                                  ? ConnectionProtocol::WebSocketSecure
                                  : SettingsProtocol;
  if (chosen == TransportProtocol) return;
  DebugLogger::Log(TAG, fmt::format("Protocol switch from: {} to: {}.", static_cast<int>(TransportProtocol),
                                    static_cast<int>(chosen)));
  TransportProtocol = chosen;
}

std::optional<std::string> TarvicClient::TokenForInit() const {
  if (AuthMode == Tarvic::LoadBalancingPeer::AuthModeOption::Auth || !AuthValues || AuthValues->Token.empty())
    return std::nullopt;
  return AuthValues->Token;
}

bool TarvicClient::IsSendingOnlyAcks() const {
  auto peer = PTPeer.Get();
  return peer && peer->IsSendingOnlyAcks();
}

// Applies to the current peer only and is lost with it, unlike the traffic switch below, which is
// stored and given to later peers.
void TarvicClient::SetSendingOnlyAcks(bool only) {
  if (auto peer = PTPeer.Get()) peer->SetSendingOnlyAcks(only);
}

void TarvicClient::SetTrafficStatsEnabled(bool enabled) {
  trafficStatsEnabled_ = enabled;
  if (auto peer = PTPeer.Get()) peer->SetTrafficStatsEnabled(enabled);
}

void TarvicClient::TrafficStatsReset() {
  if (auto peer = PTPeer.Get()) peer->TrafficStatsReset();
}

std::int64_t TarvicClient::TrafficStatsElapsedMs() const {
  auto peer = PTPeer.Get();
  return peer ? peer->TrafficStatsElapsedMs() : 0;
}

TrafficStats TarvicClient::TrafficStatsIncoming() const {
  auto peer = PTPeer.Get();
  return peer ? peer->TrafficStatsIncoming() : TrafficStats();
}

TrafficStats TarvicClient::TrafficStatsOutgoing() const {
  auto peer = PTPeer.Get();
  return peer ? peer->TrafficStatsOutgoing() : TrafficStats();
}

GameLevelStats TarvicClient::TrafficStatsGameLevel() const {
  auto peer = PTPeer.Get();
  return peer ? peer->TrafficStatsGameLevel() : GameLevelStats();
}

int TarvicClient::ResentReliableCommands() const {
  auto peer = PTPeer.Get();
  return peer ? peer->ResentReliableCommands() : 0;
}

int TarvicClient::RoundTripTimeVariance() const {
  auto peer = PTPeer.Get();
  return peer ? peer->RoundTripTimeVariance() : 0;
}

std::string TarvicClient::ServerAddress() const {
  auto peer = PTPeer.Get();
  return peer ? peer->ServerAddress() : std::string();
}

// 0 also stands for "no peer", so it is no proof of a fast connection; HasPeer tells the two
// apart.
int TarvicClient::GetPing() const {
  auto peer = PTPeer.Get();
  return peer ? peer->RoundTripTime() : 0;
}

std::int32_t TarvicClient::ServerTimeInMilliSeconds() const {
  auto peer = PTPeer.Get();
  return peer ? peer->ServerTime() : 0;
}

std::int64_t TarvicClient::ConnectionTime() const {
  auto peer = PTPeer.Get();
  return peer ? peer->ConnectionTime() : 0;
}

std::int64_t TarvicClient::LastSendOutgoingTime() const {
  auto peer = PTPeer.Get();
  return peer ? peer->LastSendTime() : 0;
}

void TarvicClient::SendAcksOnly() {
  if (auto peer = PTPeer.Get()) peer->SendAcksOnly();
}

bool TarvicClient::DispatchIncomingCommands() {
  auto peer = PTPeer.Get();
  return peer && peer->DispatchIncomingCommands();
}

bool TarvicClient::SendOutgoingCommands() {
  auto peer = PTPeer.Get();
  return peer && peer->SendOutgoingCommands();
}

// Changes `operation`: the listener's id is written into it before it becomes a table, so that the
// reply can find its listener.
bool TarvicClient::SendOperation(GameProtocol::Protocol::MessageBase& operation,
                                 const std::shared_ptr<framework::DataListener>& listener,
                                 std::uint8_t opcode) {
  auto peer = PTPeer.Get();
  if (!peer || !IsReady()) return false;
  // Registered before the send, so the reply cannot come ahead of its listener. If the
  // registration is refused, nothing is sent.
  if (listener && !DataProcessor::Instance().AddDataListener(listener)) return false;
  if (listener) operation.SenderId = listener->SenderId();
  wire::Table table = operation.ToDictionary();
  return peer->OpCustom(opcode, &table, true, 0, peer->IsEncryptionAvailable());
}

TarvicClient::NetworkHandlers::Id TarvicClient::NetworkHandlers::Add(NetworkHandler handler) {
  // Ids start at 1 and are not reused after a Remove, so 0 never names a subscriber.
  entries_.emplace_back(++last_id_, std::make_shared<NetworkHandler>(std::move(handler)));
  return last_id_;
}

// False for an unknown id. A handler removed while Invoke is running is still called in that round
// if its turn had not come.
bool TarvicClient::NetworkHandlers::Remove(Id id) {
  return std::erase_if(entries_, [id](const auto& entry) { return entry.first == id; }) > 0;
}

void TarvicClient::NetworkHandlers::Invoke(ClientState new_state,
                                           const std::optional<HostPort>& param) const {
  // A subscriber may add or remove others; the ones listed now are called,
  // each kept alive for its call.
  std::vector<std::shared_ptr<NetworkHandler>> handlers;
  handlers.reserve(entries_.size());
  for (const auto& entry : entries_) handlers.push_back(entry.second);
  for (const auto& handler : handlers) (*handler)(new_state, param);
}

// Calls may nest, since the client's own handler can notify again before the later subscribers had
// their turn. On a failed connect that is retried they hear the nested CONNECTING first, then
// DISCONNECT, then CONNECT_FAIL. A subscriber that needs the newest state should ask State.
void TarvicClient::Notify(ClientState new_state, const std::optional<HostPort>& param) {
  HandleNetworkEvent.Invoke(new_state, param);
}

void TarvicClient::HandleNetworkImpl(ClientState new_state, const std::optional<HostPort>& param) {
  // Read before SetState, because the READY and DISCONNECT cases depend on where the client came
  // from.
  ClientState previous = State();
  DebugLogger::Log(TAG, fmt::format("Network State: pre_state = {}, newState = {}", EnumText(previous),
                                    EnumText(new_state)));
  SetState(new_state);
  auto& bus = BroadcastReceiver::Instance();
  switch (new_state) {
    case ClientState::CONNECTING:
    case ClientState::CONNECTING_GAMESERVER:
      DebugLogger::Log(
          TAG, fmt::format("Start Connect to: {}:{}", param ? param->host : "", param ? param->port : 0));
      bus.BroadcastMessage(MessageCode::NETWORK, MessageType::Connecting, HostPortTable(param));
      break;
    case ClientState::CONNECTED:
    case ClientState::CONNECTED_GAMERSERVER:
      bus.BroadcastMessage(MessageCode::NETWORK, MessageType::Connected, HostPortTable(param));
      break;
    case ClientState::READY:
      // A repeated READY changes nothing: the ping keeps its rhythm and Ready is not announced
      // twice.
      if (previous == ClientState::READY) break;
      DebugLogger::Log(TAG, "SocketReadyImpl");
      retry = 0;
      DataProcessor::Instance();
      // The state is already READY here, so a receiver may call SendOperation at once.
      bus.BroadcastMessage(MessageCode::NETWORK, MessageType::Ready);
      StartPing();
      break;
    case ClientState::DISCONNECT:
    case ClientState::DISCONNECT_GAMESERVER:
      // For example, a disconnect reported after DEATH: the state goes back to DEATH and the home
      // screen is loaded, with no new connect.
      if (previous == ClientState::DEATH || previous == ClientState::INIT) {
        SetState(previous);
        ConnectionRecovery::LoadHomeByError();
        break;
      }
      DebugLogger::LogError(TAG, "SocketDisconnectedImpl");
      DebugLogger::LogError(TAG, "DISCONNECT: " + ModeName(isReconnect));
      StopTarvicClient();
      // In mode LGI1 the peer is disconnected, but there is no broadcast and no new connect; the
      // state stays as it was set above.
      if (isReconnect == IEReconnet::NORMAL) {
        bus.BroadcastMessage(MessageCode::NETWORK, MessageType::Disconnect);
        StartTarvicClient();
      }
      break;
    case ClientState::RECONNECTED:
      bus.BroadcastMessage(MessageCode::NETWORK, MessageType::Reconnected);
      StartPing();
      break;
    case ClientState::DEATH:
      DebugLogger::Log(TAG, "SocketConnectDeathImpl: " + ModeName(isReconnect));
      StopTarvicClient();
      if (isReconnect == IEReconnet::NORMAL) bus.BroadcastMessage(MessageCode::NETWORK, MessageType::Death);
      break;
    case ClientState::CONNECT_FAIL:
      DebugLogger::LogError(TAG, "SocketConnectFailImpl");
      RetryConnectServer();
      break;
    // The remaining states are just recorded.
    default: break;
  }
}

// With a limit of 2, failures one to three raise retry to 1, 2 and 3 and connect again; the fourth
// finds 3 > 2 and ends in DEATH. Only READY sets the count back to 0. A retry asks for DISCONNECT,
// so it goes to the master server even when a game server failed.
void TarvicClient::RetryConnectServer() {
  if (retry > kRetriesBeforeDeath) {
    Notify(ClientState::DEATH);
    return;
  }
  ++retry;
  // The engine's log; a warning, as a failed connect is an ordinary event.
  engine::Log::Warning(TAG, "============ Retry: {}", retry);
  Notify(ClientState::DISCONNECT);
}

void TarvicClient::StartPing() {
  // Keeps it to one ping routine, since RECONNECTED may follow a READY whose routine still runs.
  StopPing();
  coroutinPing = framework::MonoInstance::Instance().ExecuteIEnumerator(PingCoroutine(this));
}

void TarvicClient::StopPing() {
  if (!coroutinPing) return;
  // Existing is used so that a client destroyed late does not bring a new host to life just to
  // stop a routine.
  if (framework::MonoInstance* host = framework::MonoInstance::Existing()) host->KillCoroutine(coroutinPing);
  coroutinPing = {};
}

void TarvicClient::DebugReturn(int, std::string_view) {}

void TarvicClient::OnStatusChanged(int status_code) {
  using engine::PeerStatus;
  switch (status_code) {
    case 1022: DebugLogger::LogError(TAG, "Loi lap trinh: StatusCode.SecurityExceptionOnConnect"); break;
    case 1023: Notify(ClientState::CONNECT_FAIL); break;
    case 1024: {
      auto peer = PTPeer.Get();
      if (!peer) break;
      // When the exchange starts, READY waits for status 1048 or 1049; when it cannot start,
      // neither is awaited and READY is announced here.
      bool started = peer->EstablishEncryption();
      peer->SetPingInterval(framework::ServerConfig::PING_TIME);
      if (!started) Notify(ClientState::READY);
      break;
    }
    case 1025:
    case 1026:
    case 1030:
    case 1039:
    case 1040:
      // Server decides which state the loss becomes, and with it where the next start connects.
      // With the name server as target the report is ignored.
      if (Server == ServerConnection::GameServer) {
        Notify(ClientState::DISCONNECT_GAMESERVER);
      } else if (Server == ServerConnection::MasterServer) {
        Notify(ClientState::DISCONNECT);
      }
      break;
    case 1041:
    case 1042:
    // Goes straight to DEATH, past the retries.
    case 1043: Notify(ClientState::DEATH); break;
    case 1048: Notify(ClientState::READY); break;
    case 1049:
      // The exchange failed: the client goes on, and its requests travel unsealed.
      engine::Log::Warning(TAG, "the key exchange failed; requests go unencrypted");
      Notify(ClientState::READY);
      break;
    default: break;
  }
}

void TarvicClient::OnEvent(const wire::EventData& event) {
  try {
    auto& bus = BroadcastReceiver::Instance();
    switch (event.code) {
      case kEventBullets:
        bus.BroadcastMessage(MessageCode::APP, MessageType::UpdateBulletDebug, event.parameters);
        return;
      case kEventStatusList:
        bus.BroadcastMessage(MessageCode::APP, MessageType::UpdateCharacterInfor, event.parameters);
        return;
      case kEventSnapshot:
        bus.BroadcastMessage(MessageCode::APP, MessageType::UpdateWorldEntities, event.parameters);
        return;
      case kEventJoinIgnored: return;
      case kEventJoin: OnJoinEvent(); return;
      default: break;
    }
    // A copy, because the event is const and key 0 has to mark the table as a push and not a
    // reply.
    wire::Table table = event.parameters;
    table.Set(0, Network::Packet::FLAG_PASSIVE);
    const auto* marker = Read<std::string>(table, 1);
    // Set anew by every event that gets this far, so an ordinary push after an "LGI-1" one returns
    // the client to NORMAL. It must be read before the table is moved away below.
    isReconnect = marker && *marker == kLogoutMarker ? IEReconnet::LGI1 : IEReconnet::NORMAL;
    DataProcessor::Instance().HandlerReceivedData(std::move(table));
  } catch (const std::exception& error) {
    engine::Log::Error(TAG, "event {} could not be handled: {}", event.code, error.what());
  }
}

void TarvicClient::OnOperationResponse(const wire::OperationResponse& response) {
  if (response.code == kHandshakeOperation && response.return_code != 0) {
    engine::Log::Error(TAG, "Operation Error: {}", kHandshakeOperation);
    ConnectionRecovery::LoadHomeByError();
    return;
  }
  // On a game server the reply ends here. On the master a reply that MasterRoomReply does not
  // finish goes on like any other.
  if (response.code == kOperationJoinRoom || response.code == kOperationCreateRoom) {
    if (Server == ServerConnection::GameServer) {
      GameEnteredOnGameServer(response);
      return;
    }
    if (MasterRoomReply(response)) return;
  }
  if (response.code == kPingOperation) return;
  // The notification is an extra: a failed reply still reaches DataProcessor, so its listener can
  // learn of the error.
  if (response.return_code != 0) {
    for (std::uint8_t code : kNotifyingOperations) {
      if (code != response.code) continue;
      const auto* text = Read<std::string>(response.parameters, 4);
      // No text under key 4, or an empty one, means that nothing is shown.
      if (!text || text->empty()) break;
      if (auto& notify = NetworkHooks::Current().show_notification) {
        notify(*text);
      } else {
        engine::Log::Warning(TAG, "no notification to show: {}", *text);
      }
    }
  }
  DataProcessor::Instance().HandlerReceivedData(response.parameters);
}

}  // namespace Network
