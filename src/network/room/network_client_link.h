#pragma once
// The framework's NetworkLink filled in by the network client: requests go
// through the facade, StopNetwork stops the client, and the acknowledgement
// thread is the room layer's. The application makes one and sets it current.
#include "framework/core/network_link.h"

namespace Network {

class NetworkClientLink final : public framework::NetworkLink {
 public:
  void SendOperation(GameProtocol::Protocol::RequestBase& request,
                     std::shared_ptr<framework::DataListener> listener) override;
  void StopNetwork() override;
  void StartFallbackSendAckThread() override;
  void StopFallbackSendAckThread() override;
};

}  // namespace Network
