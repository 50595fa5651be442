/*
 * Static calls that pass the game's room requests to the one TarvicClient instance; connection
 * state, room and player live there and are read afresh on each call. JoinRoom goes through
 * EnsureHandler, which registers the wire types and sees to the pacing handler, then tests the
 * connection before it sends. The snapshot sender asks for just the types. Both LoadLevel
 * overloads pass the level to the client before they start the scene load.
 */
#include "network/room/tarvic_network.h"

#include <set>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"
#include "framework/core/debug_logger.h"
#include "network/client/tarvic_client.h"
#include "network/room/tarvic_handler.h"
#include "network/wire/room_types.h"

namespace Network {

void TarvicNetwork::RegisterRoomTypes() {
  // The static's initialiser runs once a process, and the language makes a second thread wait for
  // it; an exception would leave it unset, so the next call would try again.
  static const bool registered = [] {
    for (const auto& entry : wire::RoomTypes::Entries()) TarvicClient::RegisterObject(entry);
    // Logged at error level though nothing failed. The rates are whole-number divisions: 1000 / 30
    // gives 33 and 1000 / 100 gives 10.
    framework::DebugLogger::LogError(
        TAG, fmt::format("TarvicNetwork ready: send rate {}/s, serialize rate {}/s, log level {}", sendRate(),
                         sendRateOnSerialize(), static_cast<int>(logLevel)));
    return true;
  }();
  (void)registered;
}

void TarvicNetwork::EnsureHandler() {
  RegisterRoomTypes();
  if (TarvicHandler::SP()) return;
  engine::Node& node = engine::Runtime::Current().Persistent().Root().AddChild("TarvicMono");
  node.AddComponent<TarvicHandler>();
}

// False from the guards means that nothing was sent; past them the result is OpJoinRoom's own.
bool TarvicNetwork::JoinRoom(const std::string& room_name) {
  EnsureHandler();
  TarvicClient& client = TarvicClient::Instance();
  if (client.Server == ServerConnection::MasterServer || !connectedAndReadyPT()) {
    engine::Log::Error(TAG,
                       "JoinRoom failed. Client is not on Master Server or not yet ready to call operations. "
                       "Wait for callback: OnJoinedLobby or OnConnectedToMaster.");
    return false;
  }
  if (room_name.empty()) {
    engine::Log::Error(TAG,
                       "JoinRoom failed. A roomname is required. If you don't know one, how will you join?");
    return false;
  }
  // The room package's own readiness test always fails here: its peer is never made.
  framework::DebugLogger::LogError(
      TAG, fmt::format("JoinRoom: server {}, package peer ready: False", EnumText(client.Server)));
  PTEnterRoomParams params;
  params.RoomName = room_name;
  return client.OpJoinRoom(std::move(params));
}

bool TarvicNetwork::SendUpdateCharacterProperties(const wire::Value& snapshot) {
  RegisterRoomTypes();
  return TarvicClient::Instance().SendCharacterProperties(snapshot);
}

int TarvicNetwork::GetPing() { return TarvicClient::Instance().GetPing(); }
std::int32_t TarvicNetwork::ServerTimestamp() { return TarvicClient::Instance().ServerTimeInMilliSeconds(); }
const Room* TarvicNetwork::room() { return std::as_const(TarvicClient::Instance()).CurrentRoom(); }
const TarvicPlayer* TarvicNetwork::player() { return &TarvicClient::Instance().LocalPlayer; }
ClientState TarvicNetwork::connectionStateDetailedPT() { return TarvicClient::Instance().State(); }

bool TarvicNetwork::connectedAndReadyPT() {
  ClientState state = TarvicClient::Instance().State();
  framework::DebugLogger::Log(TAG, "client state: " + EnumText(state));
  return state == ClientState::CONNECTED || state == ClientState::READY;
}

// Looser than connectedAndReadyPT: a state outside the four listed counts as connected, a newly
// added one too. While IsInitialConnect is set the answer is false whatever the state.
bool TarvicNetwork::connected() {
  TarvicClient& client = TarvicClient::Instance();
  if (client.IsInitialConnect) return false;
  switch (client.State()) {
    case ClientState::INIT:
    case ClientState::DISCONNECT:
    case ClientState::DISCONNECT_GAMESERVER:
    case ClientState::CONNECTING_GAMESERVER: return false;
    default: return true;
  }
}

void TarvicNetwork::Disconnect() { TarvicClient::Instance().DisConnect(); }

std::vector<engine::Node*> TarvicNetwork::FindObjectsWithAnyComponent(
    const std::function<bool(const engine::Component&)>& accept) {
  std::vector<engine::Node*> nodes;
  // The set drops repeats while the vector keeps the order of first sight: a node with three
  // accepted components is listed once, at the first one's place.
  std::set<engine::Node*> seen;
  for (engine::Component* component : engine::Runtime::Current().FindAll<engine::Component>()) {
    if (!component->HasNode() || (accept && !accept(*component))) continue;
    engine::Node* node = &component->GetNode();
    if (seen.insert(node).second) nodes.push_back(node);
  }
  return nodes;
}

void TarvicNetwork::LoadLevel(std::int32_t level_number) {
  engine::Runtime& runtime = engine::Runtime::Current();
  const auto& scenes = runtime.Scenes();
  // With three scenes, 0 to 2 pass; -1 or 3 logs a warning and leaves both the room and the scene
  // as they were.
  if (level_number < 0 || static_cast<std::size_t>(level_number) >= scenes.size()) {
    engine::Log::Warning(TAG, "LoadLevel: no scene {}", level_number);
    return;
  }
  TarvicClient::Instance().SetLevelInPropsIfSynced(wire::Value(level_number));
  runtime.LoadScene(scenes[static_cast<std::size_t>(level_number)]->Name());
}

// The name goes on unchecked here, unlike the number, which is tested against the scene list.
void TarvicNetwork::LoadLevel(const std::string& level_name) {
  TarvicClient::Instance().SetLevelInPropsIfSynced(wire::Value(level_name));
  engine::Runtime::Current().LoadScene(level_name);
}

}  // namespace Network
