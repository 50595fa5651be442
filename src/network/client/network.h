#pragma once
// The network client as the rest of the game uses it: start, stop and switch
// the connection, send a request with its listener or a plain callback, and
// ask whether the client is ready. Every call forwards to TarvicClient, the
// dispatcher or the room layer. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/handle.h"
#include "network/client/client_state.h"
#include "network/wire/custom_type_registry.h"
#include "network/wire/table.h"

namespace GameProtocol::Protocol {
class MessageBase;
}
namespace framework {
class DataListener;
}

namespace Network {

class TarvicPlayer;

class Network {
 public:
  using Callback = std::function<void(const wire::Table& data)>;

  static void StartNetwork();
  // The disconnect that follows reconnects to the current target.
  static void StopNetwork();
  static void SwitchNetworkTo(ServerConnection connection);
  static void DisconnectServer();
  // Marks `operation` as a request (flag 0) and sends it; dropped unless ready.
  static void SendOperation(GameProtocol::Protocol::MessageBase& operation,
                            const std::shared_ptr<framework::DataListener>& listener, std::uint8_t opcode);
  // `callback` gets the reply's table unless `target` is gone by then.
  static void Request(GameProtocol::Protocol::MessageBase& message, Callback callback,
                      const engine::Handle<engine::Object>& target);
  static void Request(GameProtocol::Protocol::MessageBase& message, Callback callback,
                      const std::shared_ptr<const void>& target);
  static bool RegisterTarvicObject(const wire::CustomTypeRegistry::Entry& entry);
  static bool IsNetworkConnected();
  static bool IsNetworkReady();
  static void AddSequenceCode(std::uint8_t code);
  // Forwards to the client's SetNetworkConfig, which has nothing to set.
  static void SetNetworkHardly(std::int32_t config);
  static const TarvicPlayer* GetTarvicPlayer(std::int32_t actor_id);
};

}  // namespace Network
