/*
 * Static front of the client: starting, stopping and switching go to TarvicClient, which
 * DataProcessor then services every frame. Both Request overloads wrap the callback in a listener
 * that first tests whether the target still lives, and send it under the message's own OpCode.
 * SendOperation instead takes a ready listener and an operation code from the caller.
 */
#include "network/client/network.h"

#include "framework/core/data_listener.h"
#include "framework/core/debug_logger.h"
#include "network/client/data_processor.h"
#include "network/client/tarvic_client.h"
#include "network/wire/message_base.h"
#include "network/wire/packet.h"

namespace Network {
namespace {

void SendWithAliveTest(GameProtocol::Protocol::MessageBase& message, Network::Callback callback,
                       std::function<bool()> alive) {
  auto listener = framework::DataListener::FromCallback(
      [callback = std::move(callback), alive = std::move(alive)](std::uint8_t, const wire::Table& data) {
        // Tested when the reply arrives, not at sending; a target that has gone by then makes the
        // reply end here unseen.
        if (!alive() || !callback) return;
        callback(data);
      });
  TarvicClient::Instance().SendOperation(message, listener, message.OpCode);
}

}  // namespace

void Network::StartNetwork() {
  TarvicClient::Instance().StartTarvicClient();
  // Called for its effect: it creates the node whose Update drives the client.
  DataProcessor::Instance();
}

void Network::StopNetwork() { TarvicClient::Instance().StopTarvicClient(); }

void Network::SwitchNetworkTo(ServerConnection connection) {
  framework::DebugLogger::LogError(TarvicClient::TAG,
                                   "SwitchNetworkTo: *****************" + EnumText(connection));
  TarvicClient& client = TarvicClient::Instance();
  // The target is set before the stop, because the disconnect that follows leads to whatever
  // target is current.
  client.DisconnectThenGoTo(connection);
  client.StopTarvicClient();
}

void Network::DisconnectServer() { TarvicClient::Instance().DisConnect(); }

void Network::SendOperation(GameProtocol::Protocol::MessageBase& operation,
                            const std::shared_ptr<framework::DataListener>& listener, std::uint8_t opcode) {
  // Written into the caller's own message.
  operation.Flag = Packet::FLAG_ACTIVE;
  TarvicClient::Instance().SendOperation(operation, listener, opcode);
}

void Network::Request(GameProtocol::Protocol::MessageBase& message, Callback callback,
                      const engine::Handle<engine::Object>& target) {
  SendWithAliveTest(message, std::move(callback), [target] { return bool(target); });
}

void Network::Request(GameProtocol::Protocol::MessageBase& message, Callback callback,
                      const std::shared_ptr<const void>& target) {
  // Holding the target weakly keeps a pending request from prolonging its life. A null target
  // counts as gone, so its callback never runs.
  std::weak_ptr<const void> weak = target;
  SendWithAliveTest(message, std::move(callback), [weak] { return !weak.expired(); });
}

bool Network::RegisterTarvicObject(const wire::CustomTypeRegistry::Entry& entry) {
  return TarvicClient::RegisterObject(entry);
}

bool Network::IsNetworkConnected() { return TarvicClient::Instance().Is_Connected(); }
bool Network::IsNetworkReady() { return TarvicClient::Instance().IsReady(); }
void Network::AddSequenceCode(std::uint8_t code) { DataProcessor::AddSequenceCode(code); }
void Network::SetNetworkHardly(std::int32_t config) { TarvicClient::Instance().SetNetworkConfig(config); }

const TarvicPlayer* Network::GetTarvicPlayer(std::int32_t actor_id) {
  return TarvicClient::Instance().GetTarvicPlayer(actor_id);
}

}  // namespace Network
