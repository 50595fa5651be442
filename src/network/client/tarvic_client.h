#pragma once
// The one client of the game's realtime servers: the connection state
// machine with its retries and reconnects, the switch between the master
// server and a game server, the 5-second ping, the sending of requests and
// the entry of everything the peer delivers. The room layer's operations on
// the same connection live here too (join, raise event, the room replies).
//
// States move only through Notify, which runs the subscribers of
// HandleNetworkEvent (the client's own transition handler first) at once.
// Without a peer (before the first start, after DisConnect) the getters
// answer 0 and sends return false. Main thread only, except the state
// readers and CurrentPeer, which any thread may call.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/mono_instance.h"
#include "network/client/client_state.h"
#include "network/client/peer_listener.h"
#include "network/client/peer_slot.h"
#include "network/room/almost_equals.h"
#include "network/room/instantiation_data.h"
#include "network/room/room_code_tables.h"
#include "network/room/room_events.h"
#include "network/room/room_info.h"
#include "network/room/room_options.h"
#include "network/room/room_parameters.h"
#include "network/room/tarvic_player.h"
#include "network/room/tarvic_stream.h"
#include "network/wire/custom_type_registry.h"

namespace GameProtocol::Protocol {
class MessageBase;
}
namespace framework {
class DataListener;
}
namespace engine {
class Component;
}

namespace Network {

class TarvicClient final : public PeerListener {
 public:
  static constexpr std::string_view TAG = "TarvicClient";
  enum class IEReconnet : std::int32_t { NORMAL = 0, LGI1 = 1 };
  using MonoMethod = std::function<void(const std::any& parameters)>;
  enum class JoinType : std::int32_t {
    CreateRoom = 0,
    JoinRoom = 1,
    JoinRandomRoom = 2,
    JoinOrCreateRoom = 3
  };
  // The transports a connection may use; this build's peer speaks UDP only.
  enum class ConnectionProtocol : std::uint8_t { Udp = 0, Tcp = 1, WebSocket = 4, WebSocketSecure = 5 };
  struct HostPort {
    std::string host;
    std::int32_t port = 0;
  };
  using NetworkHandler = std::function<void(ClientState new_state, const std::optional<HostPort>& param)>;
  using PeerFactory = std::function<std::shared_ptr<TarvicPeer>(PeerListener* listener)>;

  static constexpr int kDisconnectTimeoutMs = 5000;
  static constexpr double kPingSeconds = 5;
  static constexpr int kRetriesBeforeDeath = 2;  // the third retry is the last
  static constexpr std::uint8_t kPingOperation = 249;
  static constexpr std::uint8_t kHandshakeOperation = 215;

  TarvicClient();
  ~TarvicClient() override;
  TarvicClient(const TarvicClient&) = delete;
  TarvicClient& operator=(const TarvicClient&) = delete;

  // Main thread: the client, made on first use.
  static TarvicClient& Instance();
  // Any thread: the process-wide client's current peer; nothing when there
  // is no client yet, which this never makes.
  static std::shared_ptr<TarvicPeer> PeerOfInstance();
  // Replaces the process-wide client by a new one in state INIT (a test's
  // fresh start; the old client's peer is dropped).
  static void Reset();
  // How a new peer is made; the real one unless a test gives a scripted one.
  static void SetPeerFactory(PeerFactory factory);

  void StartTarvicClient();
  // Stops the ping and disconnects the peer, which stays to report it.
  void StopTarvicClient();
  // Chooses the next target without touching the peer.
  void DisconnectThenGoTo(ServerConnection connection);
  // Disconnects and drops the peer; the dispatcher starts again next frame.
  void DisConnect();
  void SetGameServerAddress(std::string address) { GameServerAddress = std::move(address); }
  // The master server's host and port; the next master connect replaces
  // them from ServerConfig again.
  void SetServerHost(std::string host, std::int32_t port);
  // Told whether the server-address store found a new address; that address
  // is already the server host, so this only logs.
  void ServerChangedHandler(bool changed);
  const std::string& ServerHost() const { return host_; }
  std::int32_t ServerPort() const { return port_; }
  // Sends `operation` and registers `listener` for its reply; dropped
  // without notice unless READY or JOINED. False when it was not sent.
  bool SendOperation(GameProtocol::Protocol::MessageBase& operation,
                     const std::shared_ptr<framework::DataListener>& listener, std::uint8_t opcode);
  // Registers a custom wire type with the peers' table, then with the replay
  // tool's; the first registration's result.
  static bool RegisterObject(const wire::CustomTypeRegistry::Entry& entry);
  // Services the peer, or starts a connection when there is none.
  void FetchData();
  // The ping with a table: a PNG0 carrying the round-trip time, when ready.
  void PingLienTuc();
  // Kept for the facade's SetNetworkHardly; there is nothing to configure.
  void SetNetworkConfig(std::int32_t) {}
  void LoadLobby() {}

  // The name-server road, which the game does not take: connects a new peer
  // to `address` and makes `connection` the target. Our transport carries no
  // init data, so the token of an authentication mode is not sent with it:
  // the only message before the keys is the key exchange, which is plain.
  bool StartTarvicPeer(const std::string& address, ServerConnection connection);
  // "ws://" or "wss://" for a web socket, the deployment's name-server host,
  // and the port of the current transport.
  std::string GetNameServerAddress() const;
  std::string NameServerAddress() const { return GetNameServerAddress(); }
  // False while the game quits, and when the transport is not UDP.
  bool ConnectToRegionMaster(const std::string& region);
  void SetupProtocol(ServerConnection server_type);
  // The token to show at connect: none in mode Auth (AuthMode), where it
  // travels with the login instead.
  std::optional<std::string> TokenForInit() const;
  // Lobby statistics are asked for when enabled and on the master server.
  bool requestLobbyStatistics() const {
    return EnableLobbyStatistics && Server == ServerConnection::MasterServer;
  }

  bool IsReady() const;       // READY or JOINED
  bool Is_Connected() const;  // CONNECTED or READY
  bool IsActive() const;      // CONNECTING, CONNECTED or READY
  ClientState State() const;
  int GetPing() const;
  std::int32_t ServerTimeInMilliSeconds() const;
  std::int64_t ConnectionTime() const;
  std::int64_t LastSendOutgoingTime() const;
  void SendAcksOnly();
  std::int32_t TimeStampServer() const { return ServerTimeInMilliSeconds(); }
  bool IsSendingOnlyAcks() const;
  void SetSendingOnlyAcks(bool only);
  // The current peer's traffic counts; the switch holds for every later peer too.
  bool TrafficStatsEnabled() const { return trafficStatsEnabled_; }
  void SetTrafficStatsEnabled(bool enabled);
  bool TrafficStatsEnabledStat() const { return trafficStatsEnabled_; }
  bool TrafficStatsEnabledEditor() const { return trafficStatsEnabled_; }
  void TrafficStatsReset();
  std::int64_t TrafficStatsElapsedMs() const;
  TrafficStats TrafficStatsIncoming() const;
  TrafficStats TrafficStatsOutgoing() const;
  GameLevelStats TrafficStatsGameLevel() const;
  int ResentReliableCommands() const;
  int RoundTripTimeVariance() const;
  std::string ServerAddress() const;
  // Any thread: the current peer, shared for as long as the caller holds it.
  std::shared_ptr<TarvicPeer> CurrentPeer() const { return PTPeer.Get(); }
  bool HasPeer() const { return PTPeer.Get() != nullptr; }

  // The state-change subscribers, in the order added; Remove takes the id
  // that Add gave.
  class NetworkHandlers {
   public:
    using Id = std::uint64_t;
    Id Add(NetworkHandler handler);
    bool Remove(Id id);
    void Invoke(ClientState new_state, const std::optional<HostPort>& param) const;
    std::size_t Count() const { return entries_.size(); }

   private:
    std::vector<std::pair<Id, std::shared_ptr<NetworkHandler>>> entries_;
    Id last_id_ = 0;
  };
  // Runs every subscriber of HandleNetworkEvent.
  void Notify(ClientState new_state, const std::optional<HostPort>& param = std::nullopt);
  NetworkHandlers HandleNetworkEvent;

  // Room operations (the room layer's, in tarvic_client_room.cpp). Each
  // returns whether the operation was queued; without a peer none is.
  bool OpJoinRoom(PTEnterRoomParams params);
  bool OpJoinRandomRoom(const PTOpJoinRandomRoomParams& params);
  // Creates a room from the parameters given, with the local player's properties.
  bool OpCreateGame(PTEnterRoomParams params);
  // Only in JOINED; otherwise a warning and false.
  bool OpLeave();
  bool OpRaiseEvent(
      std::uint8_t code, const std::optional<wire::Value>& content, bool reliable,
      const std::optional<Tarvic::LoadBalancingPeer::RaiseEventOptions>& options = std::nullopt);
  bool SendCharacterProperties(const wire::Value& snapshot);
  bool OpSetPropertiesOfActor(std::int32_t actor_nr, const wire::Dictionary& properties,
                              const wire::Dictionary& expected = {}, bool web_forward = false);
  bool OpSetPropertiesOfRoom(const wire::Dictionary& properties, const wire::Dictionary& expected = {},
                             bool web_forward = false);
  // {244 code, 245 content} sent as operation `code` itself.
  bool SendRequest(std::uint8_t code, const std::optional<wire::Value>& content);
  wire::Dictionary GetLocalActorProperties() const;
  const std::string& PlayerName() const { return playername; }
  // Ignores the empty and the current name; sends it when inside a room.
  void SetPlayerName(const std::string& name);
  void SendPlayerName();
  // Scene sync; inert while TarvicNetwork::automaticallySyncScene is off.
  void LoadLevelIfSynced();
  void SetLevelInPropsIfSynced(const std::optional<wire::Value>& level_id);
  // Network instantiation and destruction events (nothing in the game uses them).
  wire::Dictionary SendInstantiate(const std::string& template_name,
                                   const TarvicHive::Model::Vector& position, const Quaternion& rotation,
                                   std::uint8_t group, const std::vector<std::int32_t>& view_ids,
                                   const std::optional<std::vector<wire::Value>>& data,
                                   bool is_global_object);
  void StoreInstantiationData(std::int32_t id, std::vector<wire::Value> data);
  void RemoveInstantiationData(std::int32_t id);
  std::optional<std::vector<wire::Value>> FetchInstantiationData(std::int32_t id) const;
  void DestroyAll(bool local_only);
  void OpRemoveFromServerInstantiationsOfPlayer(std::int32_t actor_nr);
  void OpCleanRpcBuffer(std::int32_t actor_number);
  void SendDestroyOfPlayer(std::int32_t actor_nr);
  // The by-name notification of `message` to every target (TarvicNetwork's
  // explicit list, else every node with a live component); one parameter is
  // passed alone, several as a vector of them.
  void SendMonoMessage(Tarvic::TarvicNetworkingMessage message, std::vector<std::any> parameters = {});
  // The component's by-name method of that name; false for no component or an empty name.
  static bool GetMethod(engine::Component* component, std::string_view name, MonoMethod& method);
  // The room only while the client is inside it.
  const Room* CurrentRoom() const;
  Room* CurrentRoom();
  const TarvicPlayer* GetTarvicPlayer(std::int32_t actor_id) const;
  const TarvicPlayer* GetPlayerWithId(std::int32_t number) const { return GetTarvicPlayer(number); }
  // The entry under the int32 key `actor_nr` when it is a table, else `properties` itself.
  static wire::Dictionary ReadoutPropertiesForActorNr(const wire::Dictionary& properties,
                                                      std::int32_t actor_nr);
  bool DispatchIncomingCommands();
  bool SendOutgoingCommands();

  // PeerListener: the peer's deliveries, on the main thread.
  void DebugReturn(int level, std::string_view message) override;
  void OnOperationResponse(const wire::OperationResponse& response) override;
  void OnStatusChanged(int status_code) override;
  void OnEvent(const wire::EventData& event) override;

  std::string MasterServerAddress;
  std::string GameServerAddress;
  // Set when a switch leaves the game server for the master; the next
  // connect there forgets the match's parked pushes.
  bool leaving_game_server_ = false;
  ServerConnection Server = ServerConnection::MasterServer;
  IEReconnet isReconnect = IEReconnet::NORMAL;
  std::int32_t retry = 0;
  TarvicPlayer LocalPlayer{true, -1, ""};
  // The transport the settings ask for, and the one set up last.
  ConnectionProtocol SettingsProtocol = ConnectionProtocol::Udp;
  ConnectionProtocol TransportProtocol = ConnectionProtocol::Udp;
  bool EnableLobbyStatistics = false;
  std::string CloudRegion;
  JoinType lastJoinType = JoinType::JoinRoom;
  // Set only by the name-server connect (ConnectToRegionMaster).
  bool IsUsingNameServer = false;
  std::string cachedServerAddress;
  std::string cachedApplicationName;
  ConnectionProtocol cachedProtocolType = ConnectionProtocol::Udp;

  // The room layer's bookkeeping; most of it stays as it starts in this game.
  bool insideLobby = false;
  Tarvic::LoadBalancingPeer::TypedLobby lobby = Tarvic::LoadBalancingPeer::TypedLobby::Default;
  std::optional<Tarvic::LoadBalancingPeer::AuthenticationValues> AuthValues;
  std::string tokenCache;
  std::uint8_t AuthMode = Tarvic::LoadBalancingPeer::AuthModeOption::Auth;
  ::Network::EncryptionMode EncryptionMode = ::Network::EncryptionMode::PayloadEncryption;
  std::string playername;
  std::int32_t PlayersOnMasterCount = 0;
  std::int32_t PlayersInRoomsCount = 0;
  std::int32_t RoomsCount = 0;
  bool mPlayernameHasToBeUpdated = false;
  std::vector<TarvicPlayer> mPlayerListCopy;
  bool IsInitialConnect = false;
  Tarvic::LoadBalancingPeer::RaiseEventOptions options;
  std::set<std::uint8_t> blockSendingGroups;
  TarvicStream pStream{true, {}};
  std::map<std::int32_t, wire::Dictionary> dataPerGroupReliable;
  std::map<std::int32_t, wire::Dictionary> dataPerGroupUnreliable;
  std::int16_t currentLevelPrefix = 0;
  static constexpr std::int32_t ObjectsInOneUpdate = 10;
  static constexpr std::string_view OnTarvicInstantiateString = "OnTarvicInstantiate";

 private:
  // The default lobby and the local player (actor -1) under the player's name.
  void InitTarvic();
  void HandleNetworkImpl(ClientState new_state, const std::optional<HostPort>& param);
  void RetryConnectServer();
  bool ConnectNewPeer(const std::string& address, ServerConnection connection,
                      const std::string& application_name);
  void StartPing();
  void StopPing();
  void GameEnteredOnGameServer(const wire::OperationResponse& response);
  // A room reply on the master server; true when it ends the handling.
  bool MasterRoomReply(const wire::OperationResponse& response);
  void ReadoutProperties(const wire::Value* game_properties, const wire::Value* actor_properties,
                         std::int32_t target_actor_nr);
  void OnJoinEvent();
  // Sends a room operation; false without a peer.
  bool SendRoomOperation(std::uint8_t code, const wire::Table* table, bool reliable, std::uint8_t channel,
                         bool encrypt);
  HostPort Here() const { return {host_, port_}; }
  void SetState(ClientState state);

  mutable std::mutex state_lock_;
  ClientState state_ = ClientState::INIT;
  std::string host_;
  std::int32_t port_ = 0;
  PeerSlot PTPeer;
  framework::TaskTicket coroutinPing;
  bool trafficStatsEnabled_ = false;
  std::optional<PTEnterRoomParams> enterRoomParamsCache;
  std::optional<Room> currentRoom;
  std::map<std::int32_t, TarvicPlayer> mActors;
  InstantiationData tempInstantiationData;
};

}  // namespace Network
