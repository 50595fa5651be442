// The room layer's operations of the network client: joining, creating and
// leaving rooms, properties, raised events, the room replies and the join
// event, and the by-name notifications they send.
#include <fmt/format.h>

#include <exception>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "framework/core/broadcast_receiver.h"
#include "framework/core/debug_logger.h"
#include "network/client/connection_recovery.h"
#include "network/client/tarvic_client.h"
#include "network/room/event_code.h"
#include "network/room/operation_code.h"
#include "network/room/parameter_code.h"
#include "network/room/scene_manager_helper.h"
#include "network/room/tarvic_message_target.h"
#include "network/room/tarvic_network.h"
#include "network/wire/room_types.h"

namespace Network {
namespace {

using framework::BroadcastReceiver;
using framework::DebugLogger;
using framework::MessageCode;
using framework::MessageType;
using Tarvic::QelEvent;
using Tarvic::TarvicNetworkingMessage;
using Tarvic::LoadBalancingPeer::EventCaching;
using Tarvic::LoadBalancingPeer::ParameterCode;
using Tarvic::LoadBalancingPeer::RaiseEventOptions;
using Op = Tarvic::LoadBalancingPeer::OperationCode;

// A return code looked for only among failed replies on the game server. There it adds one more
// log line; the notification and the way back are the same as for other join failures.
constexpr std::int16_t kGameDoesNotExist = 32758;

QC_ENUM_TEXT(TarvicClient::JoinType, CreateRoom, JoinRoom, JoinRandomRoom, JoinOrCreateRoom)
constexpr std::string_view kSceneProperty = "curScn";

// Takes the dictionary by value and moves it into a shared, read-only block. A caller that passes
// an lvalue keeps its own copy, which is why SendInstantiate can send its content and still return
// it afterwards.
wire::Value Shared(wire::Dictionary dictionary) {
  return wire::Value::NestedDictionary(std::make_shared<const wire::Dictionary>(std::move(dictionary)));
}

// Folds three cases into nullptr: no value, a value of another kind, and a nested dictionary whose
// pointer is empty. Callers need a single test before reading. The result points into the value
// passed in, so it must not be used once that value is gone.
const wire::Dictionary* AsDictionary(const wire::Value* value) {
  if (!value) return nullptr;
  const auto* nested = value->As<wire::Value::NestedDictionary>();
  return nested && *nested ? nested->get() : nullptr;
}

// A short text of a value for the developer log: numbers and texts as they
// are, other kinds by their type.
std::string Describe(const wire::Value& value) {
  // The visitor's branches are chosen at compile time by the held type, and their order matters.
  // bool is itself an arithmetic type, so it has to be tested first; otherwise true would be
  // formatted as a number.
  return std::visit(
      [&](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return held;
        } else if constexpr (std::is_same_v<T, bool>) {
          return held ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
          // The unary plus promotes narrow integers to int, so a held byte is written as a number
          // and not as a character.
          return fmt::format("{}", +held);
        } else {
          return value.TypeName();
        }
      },
      value.storage());
}

// Accepts the result of a table lookup as it is, so a parameter absent from a reply is logged as
// "null".
std::string Describe(const wire::Value* value) { return value ? Describe(*value) : "null"; }

}  // namespace

// The common exit for operations whose encryption does not depend on the peer. Without a peer
// nothing is sent and the result is false; otherwise the result is whatever OpCustom reports.
bool TarvicClient::SendRoomOperation(std::uint8_t code, const wire::Table* table, bool reliable,
                                     std::uint8_t channel, bool encrypt) {
  auto peer = PTPeer.Get();
  return peer && peer->OpCustom(code, table, reliable, channel, encrypt);
}

// The same request is used on both servers, but its content differs. Room options and player
// properties go only to the game server, while name, join mode, lobby and expected users go to
// either one. The parameters are taken by value because the method overwrites a field before it
// caches them.
bool TarvicClient::OpJoinRoom(PTEnterRoomParams params) {
  // Overwrites whatever the caller put here: the current connection alone decides which form of
  // the request is built.
  params.OnGameServer = Server == ServerConnection::GameServer;
  DebugLogger::Log(TAG, fmt::format("OP JOIN ROOM -----------------------------: {}", params.OnGameServer));
  lastJoinType = params.CreateIfNotExists ? JoinType::JoinOrCreateRoom : JoinType::JoinRoom;
  wire::Table table;
  if (!params.RoomName.empty()) table.Set(ParameterCode::RoomName, params.RoomName);
  // The lobby is named only when the join may create the room, and its type is left out along with
  // an empty name.
  if (params.CreateIfNotExists) {
    table.Set(ParameterCode::JoinMode, std::uint8_t{1});
    if (!params.Lobby.Name.empty()) {
      table.Set(ParameterCode::LobbyName, params.Lobby.Name);
      table.Set(ParameterCode::LobbyType, static_cast<std::uint8_t>(params.Lobby.Type));
    }
  }
  // Placed after the CreateIfNotExists block on purpose of order: both write JoinMode, so with
  // both flags set the 3 is written last.
  if (params.RejoinOnly) table.Set(ParameterCode::JoinMode, std::uint8_t{3});
  if (!params.ExpectedUsers.empty()) table.Set(ParameterCode::Add, params.ExpectedUsers);
  if (params.OnGameServer) {
    if (!params.PlayerProperties.empty()) {
      table.Set(ParameterCode::PlayerProperties, Shared(params.PlayerProperties));
      table.Set(ParameterCode::Broadcast, true);
    }
    if (params.CreateIfNotExists) RoomParameters::RoomOptionsToOpParameters(table, params.RoomOptions);
  }
  table.Set(10, engine::Preferences::Player().GetInt("GameId", 0));
  // GameEnteredOnGameServer later takes the room name from this cache, and a successful reply that
  // finds no cache is ignored. The join on the master does not fill it.
  if (params.OnGameServer) enterRoomParamsCache = params;
  auto peer = PTPeer.Get();
  // Takes the peer directly instead of going through SendRoomOperation, because the encrypt
  // argument has to be asked of that same peer.
  return peer && peer->OpCustom(Op::JoinGame, &table, true, 0, peer->IsEncryptionAvailable());
}

bool TarvicClient::OpJoinRandomRoom(const PTOpJoinRandomRoomParams& params) {
  wire::Table table = RoomParameters::JoinRandomRoom(params);
  return SendRoomOperation(Op::JoinRandomGame, &table, true, 0, false);
}

wire::Dictionary TarvicClient::GetLocalActorProperties() const {
  // The local player is made with the client and never goes away.
  return LocalPlayer.AllProperties();
}

// Replaces the caller's OnGameServer and PlayerProperties before anything else reads the
// parameters, so both the cached copy and the table sent carry the local player's current
// properties. As with a join, the cache is filled only on the game server; on the master it is
// MasterRoomReply that supplies the room name.
bool TarvicClient::OpCreateGame(PTEnterRoomParams params) {
  params.OnGameServer = Server == ServerConnection::GameServer;
  params.PlayerProperties = GetLocalActorProperties();
  if (params.OnGameServer) enterRoomParamsCache = params;
  lastJoinType = JoinType::CreateRoom;
  // From the parameters given: the cache may be absent, or an earlier room's.
  wire::Table table = RoomParameters::CreateGame(params);
  for (const auto& entry : table)
    DebugLogger::Log(TAG,
                     fmt::format("Data Send Create Room: {} , value; {}", entry.key, Describe(entry.value)));
  auto peer = PTPeer.Get();
  return peer && peer->OpCustom(Op::CreateGame, &table, true, 0, peer->IsEncryptionAvailable());
}

// Sends only in state JOINED; in any other state it logs a warning and returns false without
// touching the peer. The state itself is not changed here.
bool TarvicClient::OpLeave() {
  if (State() != ClientState::JOINED) {
    engine::Log::Warning(TAG, "Not sending leave operation. State is not 'Joined': {}", EnumText(State()));
    return false;
  }
  return SendRoomOperation(Op::Leave, nullptr, true, 0, false);
}

// Builds the event from its code and content, then adds only those options that differ from zero,
// absent or false. Omitted options therefore never appear in the table. Channel and encryption are
// not table entries: they go to the peer as arguments of the send.
bool TarvicClient::OpRaiseEvent(std::uint8_t code, const std::optional<wire::Value>& content, bool reliable,
                                const std::optional<RaiseEventOptions>& given) {
  // With no options given, the shared default is read. Its channel and encryption settings are
  // used as well, not just the table fields.
  const RaiseEventOptions& options = given ? *given : RaiseEventOptions::Default;
  wire::Table table = RoomParameters::SendRequest(code, content);
  if (options.CachingOption != 0) table.Set(ParameterCode::Cache, options.CachingOption);
  if (options.Receivers != 0) table.Set(ParameterCode::ReceiverGroup, options.Receivers);
  if (options.InterestGroup != 0) table.Set(ParameterCode::Group, options.InterestGroup);
  // Tests whether a list was given, not whether it has entries, so a list that is present but
  // empty is still sent.
  if (options.TargetActors) table.Set(ParameterCode::ActorList, *options.TargetActors);
  if (options.ForwardToWebhook) table.Set(ParameterCode::EventForward, true);
  return SendRoomOperation(Op::RaiseEvent, &table, reliable, options.SequenceChannel, options.Encrypt);
}

bool TarvicClient::SendCharacterProperties(const wire::Value& snapshot) {
  return OpRaiseEvent(QelEvent::UpdateCharacterProperties, snapshot, true);
}

bool TarvicClient::OpSetPropertiesOfActor(std::int32_t actor_nr, const wire::Dictionary& properties,
                                          const wire::Dictionary& expected, bool web_forward) {
  // Refuses numbers of zero or below, which SendPlayerName also treats as having no usable actor
  // number, and refuses an empty change. In both cases no operation is sent.
  if (actor_nr <= 0 || properties.empty()) return false;
  wire::Table table;
  table.Set(ParameterCode::Properties, Shared(properties));
  table.Set(ParameterCode::ActorNr, actor_nr);
  table.Set(ParameterCode::Broadcast, true);
  // Expected values are added only when there are some, so an ordinary write carries no condition.
  if (!expected.empty()) table.Set(ParameterCode::ExpectedValues, Shared(expected));
  if (web_forward) table.Set(ParameterCode::EventForward, true);
  return SendRoomOperation(Op::SetProperties, &table, true, 0, false);
}

bool TarvicClient::OpSetPropertiesOfRoom(const wire::Dictionary& properties, const wire::Dictionary& expected,
                                         bool web_forward) {
  wire::Table table = RoomParameters::SetPropertiesOfRoom(properties, expected, web_forward);
  return SendRoomOperation(Op::SetProperties, &table, true, 0, false);
}

// The code is used twice: as the operation code itself and as an input to the parameter table.
// OpRaiseEvent differs in that it always uses the RaiseEvent operation and puts its code in the
// table only.
bool TarvicClient::SendRequest(std::uint8_t code, const std::optional<wire::Value>& content) {
  wire::Table table = RoomParameters::SendRequest(code, content);
  return SendRoomOperation(code, &table, true, 0, false);
}

// An empty name or the current one changes nothing. The new name has to be stored before
// SendPlayerName runs, since that method reads playername and takes no argument. Outside a room
// the name is only kept locally.
void TarvicClient::SetPlayerName(const std::string& name) {
  if (name.empty() || name == playername) return;
  LocalPlayer.SetNickName(name);
  playername = name;
  if (CurrentRoom()) SendPlayerName();
}

void TarvicClient::SendPlayerName() {
  // While the join is in progress the send is put off by setting a flag. GameEnteredOnGameServer
  // checks that flag once the state is JOINED and calls this method again.
  if (State() == ClientState::JOINING) {
    mPlayernameHasToBeUpdated = true;
    return;
  }
  LocalPlayer.SetNickName(playername);
  // Without a positive actor number there is nothing to address, so nothing is sent and a pending
  // flag stays set.
  if (LocalPlayer.ID() > 0) {
    OpSetPropertiesOfActor(
        LocalPlayer.ID(),
        wire::Dictionary{
            {wire::Value(Tarvic::LoadBalancingPeer::ActorProperties::PlayerName), wire::Value(playername)}});
    mPlayernameHasToBeUpdated = false;
  }
}

// Follows the scene stored in the room's properties. A number is compared with the active build
// index and a text with the active scene name, and a load starts only on a difference. With 3
// stored and build index 3 active nothing happens; with 4 stored, level 4 is loaded. Other kinds
// of value are ignored.
void TarvicClient::LoadLevelIfSynced() {
  const Room* room = CurrentRoom();
  if (!TarvicNetwork::automaticallySyncScene() || !room) return;
  const wire::Value* level = room->customPropertiesField.Find(wire::Value(std::string(kSceneProperty)));
  if (!level) return;
  if (const auto* index = level->As<std::int32_t>()) {
    if (*index != SceneManagerHelper::ActiveSceneBuildIndex()) TarvicNetwork::LoadLevel(*index);
  } else if (const auto* name = level->As<std::string>()) {
    if (*name != SceneManagerHelper::ActiveSceneName()) TarvicNetwork::LoadLevel(*name);
  }
}

// Writes the scene into the room's properties, where LoadLevelIfSynced reads it. Synchronisation
// must be on and the client inside a room; a missing level is logged as an error only after those
// two checks.
void TarvicClient::SetLevelInPropsIfSynced(const std::optional<wire::Value>& level_id) {
  Room* room = CurrentRoom();
  DebugLogger::Log(TAG, fmt::format("SetLevelInPropsIfSynced : {} , Room: {} , {}",
                                    TarvicNetwork::automaticallySyncScene() ? "True" : "False",
                                    room ? room->Name() : "null", level_id ? Describe(*level_id) : "null"));
  if (!TarvicNetwork::automaticallySyncScene() || !room) return;
  if (!level_id) {
    engine::Log::Error(TAG, "Parameter levelId can't be null!");
    return;
  }
  DebugLogger::Log(TAG, "levelId -----------------------------------: " + Describe(*level_id));
  const wire::Value key{std::string(kSceneProperty)};
  // The stored value is compared with the active scene, not with level_id. If the property holds 2
  // and build index 2 is active, the method returns here and writes nothing, whatever level_id is.
  if (const wire::Value* current = room->customPropertiesField.Find(key)) {
    if (const auto* index = current->As<std::int32_t>();
        index && *index == SceneManagerHelper::ActiveSceneBuildIndex())
      return;
    if (const auto* name = current->As<std::string>(); name && *name == SceneManagerHelper::ActiveSceneName())
      return;
  }
  // LoadLevelIfSynced understands only these two kinds, so any other is rejected before it reaches
  // the room.
  if (!level_id->Is<std::int32_t>() && !level_id->Is<std::string>()) {
    engine::Log::Error(TAG, "Parameter levelId must be int or string!");
    return;
  }
  room->SetCustomProperties(wire::Dictionary{{key, *level_id}});
  SendOutgoingCommands();
}

// Builds a dictionary with small byte keys, raises it as an Instantiation event and returns the
// same content to the caller. Values equal to their default are left out, so a reader must take a
// missing key 1 as the zero position, key 2 as the identity rotation and key 3 as group 0. The
// content is returned even if the event could not be sent.
wire::Dictionary TarvicClient::SendInstantiate(const std::string& template_name,
                                               const TarvicHive::Model::Vector& position,
                                               const Quaternion& rotation, std::uint8_t group,
                                               const std::vector<std::int32_t>& view_ids,
                                               const std::optional<std::vector<wire::Value>>& data,
                                               bool is_global_object) {
  DebugLogger::Log(TAG, "SendInstantiate: " + template_name);
  auto key = [](int k) { return wire::Value(static_cast<std::uint8_t>(k)); };
  wire::Dictionary content;
  content.Set(key(0), template_name);
  if (position.X != 0 || position.Y != 0 || position.Z != 0)
    content.Set(key(1), wire::RoomTypes::Vector3(position.X, position.Y, position.Z));
  // The identity rotation is (0, 0, 0, 1), so w is compared with 1 and the other parts with 0.
  if (rotation.x != 0 || rotation.y != 0 || rotation.z != 0 || rotation.w != 1)
    content.Set(key(2), wire::RoomTypes::Rotation(rotation.x, rotation.y, rotation.z, rotation.w));
  if (group != 0) content.Set(key(3), group);
  // The full list is sent only when it says more than key 7, which holds the first id. For ids
  // {1001, 1002} key 4 holds both and key 7 holds 1001; for {1001} there is only key 7; with no
  // ids key 7 is 0.
  if (view_ids.size() > 1) content.Set(key(4), view_ids);
  if (data)
    content.Set(key(5), wire::Value::NestedList(std::make_shared<const std::vector<wire::Value>>(*data)));
  if (currentLevelPrefix > 0) content.Set(key(8), currentLevelPrefix);
  content.Set(key(6), ServerTimeInMilliSeconds());
  content.Set(key(7), view_ids.empty() ? 0 : view_ids.front());
  RaiseEventOptions instantiate;
  // Both choices put the event into the room cache, so it can later be taken out by
  // OpRemoveFromServerInstantiationsOfPlayer, which asks for removal under the same event code.
  instantiate.CachingOption =
      is_global_object ? EventCaching::AddToRoomCacheGlobal : EventCaching::AddToRoomCache;
  OpRaiseEvent(QelEvent::Instantiation, Shared(content), true, instantiate);
  return content;
}

void TarvicClient::StoreInstantiationData(std::int32_t id, std::vector<wire::Value> data) {
  tempInstantiationData.Store(id, std::move(data));
}

void TarvicClient::RemoveInstantiationData(std::int32_t id) { tempInstantiationData.Remove(id); }

std::optional<std::vector<wire::Value>> TarvicClient::FetchInstantiationData(std::int32_t id) const {
  return tempInstantiationData.Fetch(id);
}

// A local-only request sends nothing. Otherwise two events go out: a cache removal with event code
// 0 and no actor list, then a DestroyPlayer event whose key 0 holds -1 where SendDestroyOfPlayer
// would put one player's number.
void TarvicClient::DestroyAll(bool local_only) {
  if (local_only) return;
  RaiseEventOptions remove;
  remove.CachingOption = EventCaching::RemoveFromRoomCache;
  OpRaiseEvent(0, std::nullopt, true, remove);
  OpRaiseEvent(QelEvent::DestroyPlayer,
               Shared(wire::Dictionary{{wire::Value(std::uint8_t{0}), wire::Value(std::int32_t{-1})}}), true);
}

// Asks for cached events to be removed by event code and actor: no content is given, and the
// one-entry list limits the request to this player. OpCleanRpcBuffer does the same for RPC events.
void TarvicClient::OpRemoveFromServerInstantiationsOfPlayer(std::int32_t actor_nr) {
  RaiseEventOptions remove;
  remove.CachingOption = EventCaching::RemoveFromRoomCache;
  remove.TargetActors = std::vector<std::int32_t>{actor_nr};
  OpRaiseEvent(QelEvent::Instantiation, std::nullopt, true, remove);
}

void TarvicClient::OpCleanRpcBuffer(std::int32_t actor_number) {
  RaiseEventOptions remove;
  remove.CachingOption = EventCaching::RemoveFromRoomCache;
  remove.TargetActors = std::vector<std::int32_t>{actor_number};
  OpRaiseEvent(QelEvent::RPC, std::nullopt, true, remove);
}

// Tells the others about one player's destruction; it does not touch the room cache, which the two
// removal methods above deal with.
void TarvicClient::SendDestroyOfPlayer(std::int32_t actor_nr) {
  OpRaiseEvent(QelEvent::DestroyPlayer,
               Shared(wire::Dictionary{{wire::Value(std::uint8_t{0}), wire::Value(actor_nr)}}), true);
}

// Looks the name up in the list the component itself publishes and, on a match, fills in a
// callable. On false the method argument is left as it was, so the caller must test the result
// before calling it.
bool TarvicClient::GetMethod(engine::Component* component, std::string_view name, MonoMethod& method) {
  if (!component || name.empty()) return false;
  auto* target = dynamic_cast<TarvicMessageTarget*>(component);
  if (!target) return false;
  for (std::string_view known : target->TarvicMethods()) {
    if (known != name) continue;
    // The callable may be run after the component is gone, so it holds a handle and does nothing
    // once that is empty. It captures the component's own name entry, not the caller's text, and
    // so does not depend on how long that text lives.
    engine::Handle<engine::Component> alive(component);
    method = [alive, target, known](const std::any& parameters) {
      if (alive) target->OnTarvicMessage(known, parameters);
    };
    return true;
  }
  return false;
}

// Delivers a notification by name. Targets are the explicitly configured nodes if there are any,
// otherwise the nodes found by component type, provided the runtime exists. Each component that
// lists the message name is called in turn, on the caller's thread and before this method returns,
// so handlers see the client in the state it has at that moment.
void TarvicClient::SendMonoMessage(TarvicNetworkingMessage message, std::vector<std::any> parameters) {
  std::vector<engine::Handle<engine::Node>> targets;
  if (!TarvicNetwork::SendMonoMessageTargets.empty()) {
    targets = TarvicNetwork::SendMonoMessageTargets;
  } else if (engine::Runtime::Exists()) {
    for (engine::Node* node :
         TarvicNetwork::FindObjectsWithAnyComponent(TarvicNetwork::SendMonoMessageTargetType))
      targets.emplace_back(node);
  }
  // The enumerator's text is the key matched by GetMethod, so renaming an enumerator without the
  // names components publish would silently stop delivery.
  std::string name = EnumText(message);
  // A single parameter is passed bare, while none or several are passed as a vector. Room property
  // changes thus arrive as one dictionary, a failed join as a vector of return code and text, and
  // OnJoinedRoom as an empty vector. Handlers must unpack accordingly.
  std::any argument = parameters.size() == 1 ? parameters.front() : std::any(parameters);
  DebugLogger::Log(TAG, "SendMonoMessage: --- " + name);
  for (const auto& target : targets) {
    if (!target) continue;
    // A copy of the component list, held as handles. A handler may add or remove components, which
    // would upset a loop over the live list; those destroyed meanwhile are skipped by the test
    // below.
    std::vector<engine::Handle<engine::Component>> components;
    for (const auto& component : target->Components()) components.emplace_back(component.get());
    for (const auto& component : components) {
      MonoMethod method;
      if (!component || !GetMethod(component.Get(), name, method)) continue;
      // A standard exception is logged and kept here, so one failing handler does not keep the
      // remaining components from being told.
      try {
        method(argument);
      } catch (const std::exception& error) {
        engine::Log::Error(TAG, "{} failed on {}: {}", name, target->Name(), error.what());
      }
    }
  }
}

// A room object may exist while the client is not inside it; callers then get nullptr, as they do
// with no room at all. The pointer leads into the client's own member and should not be kept
// beyond the current use.
const Room* TarvicClient::CurrentRoom() const {
  return currentRoom && currentRoom->IsLocalClientInside ? &*currentRoom : nullptr;
}

Room* TarvicClient::CurrentRoom() {
  return currentRoom && currentRoom->IsLocalClientInside ? &*currentRoom : nullptr;
}

const TarvicPlayer* TarvicClient::GetTarvicPlayer(std::int32_t actor_id) const {
  auto found = mActors.find(actor_id);
  return found == mActors.end() ? nullptr : &found->second;
}

// Accepts both shapes of properties. Given {2: {...}} and actor 2 it returns the inner dictionary;
// if there is no nested dictionary under that number, the whole input is taken as the actor's own
// properties.
wire::Dictionary TarvicClient::ReadoutPropertiesForActorNr(const wire::Dictionary& properties,
                                                           std::int32_t actor_nr) {
  if (const wire::Dictionary* own = AsDictionary(properties.Find(wire::Value(actor_nr)))) return *own;
  return properties;
}

// Handles create and join replies from the master. True means the move to the game server has
// begun, false that the client stays and a failure notification has been sent.
bool TarvicClient::MasterRoomReply(const wire::OperationResponse& response) {
  const std::string text = response.debug_message.value_or("");
  if (response.return_code == 0) {
    // Stores the game server the reply names and drops the peer; the next
    // connect goes where Server says.
    if (response.code == Op::CreateGame) {
      const auto* name = response.parameters.Find(10);
      if (name && name->Is<std::string>() && !name->As<std::string>()->empty()) {
        // OpCreateGame does not fill the cache on the master, so it may have to be made here. An
        // existing entry keeps its other fields and only takes over the room name from the reply.
        if (!enterRoomParamsCache) enterRoomParamsCache.emplace();
        enterRoomParamsCache->RoomName = *name->As<std::string>();
      }
    }
    // The address sits under a different key in a create reply than in a join reply, so the
    // operation code picks where to look. A reply without a text there leaves GameServerAddress
    // unchanged.
    std::uint8_t key = response.code == Op::CreateGame ? 15 : ParameterCode::Address;
    const wire::Value* address = response.parameters.Find(key);
    if (address && address->Is<std::string>()) GameServerAddress = *address->As<std::string>();
    if (response.code == Op::CreateGame)
      DebugLogger::Log(
          TAG, fmt::format("CreateRoom on the master: room {}, game server {}",
                           enterRoomParamsCache ? enterRoomParamsCache->RoomName : "", GameServerAddress));
    DisConnect();
    return true;
  }
  std::vector<std::any> failure{response.return_code, text};
  if (response.code == Op::CreateGame) {
    engine::Log::Warning(TAG, "CreateRoom failed, client stays on masterserver: {}.", text);
    // A failed create puts the state back according to whether the client was in a lobby. It is
    // set before the notification, so a handler that reads the state sees the restored one. A
    // failed join leaves the state alone.
    SetState(insideLobby ? ClientState::JoinedLobby : ClientState::CONNECTED);
    SendMonoMessage(TarvicNetworkingMessage::OnTarvicCreateRoomFailed, failure);
  } else {
    DebugLogger::Log(TAG,
                     fmt::format("JoinRoom failed (room maybe closed by now). Client stays on masterserver: "
                                 "{}. State: {}",
                                 text, EnumText(State())));
    SendMonoMessage(TarvicNetworkingMessage::OnTarvicJoinRoomFailed, failure);
  }
  return false;
}

// Completes entering a room. A failure is notified according to the operation and then handed to
// the recovery; a success builds the room, sets the state, reads the properties and only then
// notifies, so handlers find the room filled in.
void TarvicClient::GameEnteredOnGameServer(const wire::OperationResponse& response) {
  DebugLogger::Log(TAG, "GameEnteredOnGameServer: ErrorCode: " + std::to_string(response.return_code));
  if (response.return_code != 0) {
    std::string text = response.debug_message.value_or("");
    std::vector<std::any> failure{response.return_code, text};
    switch (response.code) {
      case Op::CreateGame:
        DebugLogger::Log(TAG, "Create failed on GameServer. Changing back to MasterServer. Msg: " + text);
        SendMonoMessage(TarvicNetworkingMessage::OnTarvicCreateRoomFailed, failure);
        break;
      default:
        DebugLogger::Log(TAG, "Join failed on GameServer. Changing back to MasterServer. Msg: " + text);
        if (response.return_code == kGameDoesNotExist)
          DebugLogger::Log(TAG, "Most likely the game became empty during the switch to GameServer.");
        SendMonoMessage(response.code == Op::JoinRandomGame
                            ? TarvicNetworkingMessage::OnTarvicRandomJoinFailed
                            : TarvicNetworkingMessage::OnTarvicJoinRoomFailed,
                        failure);
        break;
    }
    ConnectionRecovery::LoadLobbyByError();
    return;
  }
  if (!enterRoomParamsCache) {
    engine::Log::Warning(TAG, "a room reply {} came without a join; ignored", response.code);
    return;
  }
  Room room(enterRoomParamsCache->RoomName);
  // Must be set before the properties are read: CurrentRoom and ReadoutProperties both treat a
  // room without this mark as not entered and would skip its properties.
  room.IsLocalClientInside = true;
  currentRoom = std::move(room);
  // Has to come before the postponed name is sent below, because SendPlayerName would only
  // postpone it again in state JOINING.
  SetState(ClientState::JOINED);
  const wire::Value* game = response.parameters.Find(ParameterCode::GameProperties);
  const wire::Value* actors = response.parameters.Find(ParameterCode::PlayerProperties);
  DebugLogger::Log(TAG, "operationResponse[ParameterCode.GameProperties]: " + Describe(game));
  DebugLogger::Log(TAG, "operationResponse[ParameterCode.PlayerProperties]: " + Describe(actors));
  // Target 0 marks the actor properties as a set keyed by actor number, not those of a single
  // player.
  ReadoutProperties(game, actors, 0);
  if (mPlayernameHasToBeUpdated) SendPlayerName();
  DebugLogger::Log(TAG, "OperationCode : " + std::to_string(response.code));
  // A create reply reports only OnCreatedRoom and returns; the joined notification for that path
  // comes from OnJoinEvent.
  if (response.code == Op::CreateGame) {
    SendMonoMessage(TarvicNetworkingMessage::OnCreatedRoom);
    return;
  }
  SendMonoMessage(TarvicNetworkingMessage::OnJoinedRoom);
  BroadcastReceiver::Instance().BroadcastMessage(MessageCode::APP, MessageType::OnJoinedRoom);
}

void TarvicClient::OnJoinEvent() {
  // Our actor number is never known, so every join counts as our own.
  DebugLogger::Log(TAG, "JOIN GAME: originatingPlayer: True");
  DebugLogger::Log(TAG, fmt::format("lastJoinType : {} ,this.LocalPlayer.ID:  {}", EnumText(lastJoinType),
                                    LocalPlayer.ID()));
  SendMonoMessage(TarvicNetworkingMessage::OnJoinedRoom);
  BroadcastReceiver::Instance().BroadcastMessage(MessageCode::APP, MessageType::OnJoinedRoom);
}

// Applies actor properties first and room properties second. With a target of 0 or below, the
// actor dictionary maps numbers to nested dictionaries; with a positive target it concerns that
// one player, and an unknown player is passed over without a notification.
void TarvicClient::ReadoutProperties(const wire::Value* game_properties, const wire::Value* actor_properties,
                                     std::int32_t target_actor_nr) {
  // A missing or malformed 248 or 249 counts as no properties.
  if (const wire::Dictionary* actors = AsDictionary(actor_properties); actors && !actors->empty()) {
    if (target_actor_nr <= 0) {
      for (const auto& entry : *actors) {
        const auto* number = entry.key.As<std::int32_t>();
        const wire::Dictionary* properties = AsDictionary(&entry.value);
        // Entries whose key is not a 32-bit integer or whose value is not a dictionary are skipped
        // one by one, so the rest are still applied.
        if (!number || !properties) continue;
        auto found = mActors.find(*number);
        // Works on a copy of a known player, or on a fresh one made from the number. The copy is
        // written back before the notification, so a handler that looks the player up finds the
        // new properties.
        TarvicPlayer player = found != mActors.end() ? found->second : TarvicPlayer(false, *number, "");
        if (found == mActors.end()) {
          const wire::Value* name =
              properties->Find(wire::Value(Tarvic::LoadBalancingPeer::ActorProperties::PlayerName));
          if (name && name->Is<std::string>()) player.nameField = *name->As<std::string>();
        }
        player.InternalCacheProperties(*properties);
        // A player not yet known is read but, as before, not kept.
        if (found != mActors.end()) found->second = player;
        SendMonoMessage(TarvicNetworkingMessage::OnTarvicPlayerPropertiesChanged, {player, *properties});
      }
    } else if (auto found = mActors.find(target_actor_nr); found != mActors.end()) {
      wire::Dictionary properties = ReadoutPropertiesForActorNr(*actors, target_actor_nr);
      found->second.InternalCacheProperties(properties);
      SendMonoMessage(TarvicNetworkingMessage::OnTarvicPlayerPropertiesChanged, {found->second, properties});
    }
  }
  const wire::Dictionary* game = AsDictionary(game_properties);
  // Room properties count only while the client is inside. An empty dictionary still passes this
  // test and is notified, unlike empty actor properties.
  if (game && currentRoom && currentRoom->IsLocalClientInside) {
    currentRoom->InternalCacheProperties(*game);
    SendMonoMessage(TarvicNetworkingMessage::OnTarvicCustomRoomPropertiesChanged, {*game});
    // Runs after the cache update because LoadLevelIfSynced reads the scene from the room's stored
    // properties, not from this reply.
    if (TarvicNetwork::automaticallySyncScene()) LoadLevelIfSynced();
  }
}

}  // namespace Network
