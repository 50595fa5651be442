#include "network/room/tarvic_network.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"
#include "framework/core/debug_logger.h"
#include "network/client/tarvic_client.h"
#include "network/room/tarvic_handler.h"

namespace Network {

void TarvicNetwork::EnsureHandler() {
  if (TarvicHandler::SP()) return;
  engine::Runtime::Current().Persistent().Root().AddChild("TarvicMono").AddComponent<TarvicHandler>();
}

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
  PTEnterRoomParams params;
  params.RoomName = room_name;
  return client.OpJoinRoom(std::move(params));
}

bool TarvicNetwork::SendUpdateCharacterProperties(const wire::Value& snapshot) {
  return TarvicClient::Instance().SendCharacterProperties(snapshot);
}

int TarvicNetwork::GetPing() { return TarvicClient::Instance().GetPing(); }
std::int32_t TarvicNetwork::ServerTimestamp() { return TarvicClient::Instance().ServerTimeInMilliSeconds(); }
const Room* TarvicNetwork::room() { return TarvicClient::Instance().CurrentRoom(); }
const TarvicPlayer* TarvicNetwork::player() { return &TarvicClient::Instance().LocalPlayer; }
ClientState TarvicNetwork::connectionStateDetailedPT() { return TarvicClient::Instance().State(); }

bool TarvicNetwork::connectedAndReadyPT() {
  ClientState state = TarvicClient::Instance().State();
  framework::DebugLogger::Log(TAG, "client state: " + EnumText(state));
  return state == ClientState::CONNECTED || state == ClientState::READY;
}

bool TarvicNetwork::connected() {
  switch (TarvicClient::Instance().State()) {
    case ClientState::INIT:
    case ClientState::DISCONNECT:
    case ClientState::DISCONNECT_GAMESERVER:
    case ClientState::CONNECTING_GAMESERVER: return false;
    default: return true;
  }
}

void TarvicNetwork::Disconnect() { TarvicClient::Instance().DisConnect(); }

}  // namespace Network
