/*
 * Forwards the framework's link calls to the network client and the room layer's handler, keeping
 * no state of its own.
 */
#include "network/room/network_client_link.h"

#include "network/client/network.h"
#include "network/room/tarvic_handler.h"
#include "network/wire/message_base.h"

namespace Network {

void NetworkClientLink::SendOperation(GameProtocol::Protocol::RequestBase& request,
                                      std::shared_ptr<framework::DataListener> listener) {
  // The operation code is read from the request itself, so it must be set before this call.
  Network::SendOperation(request, listener, request.OpCode);
}

void NetworkClientLink::StopNetwork() { Network::StopNetwork(); }
void NetworkClientLink::StartFallbackSendAckThread() { TarvicHandler::StartFallbackSendAckThread(); }
void NetworkClientLink::StopFallbackSendAckThread() { TarvicHandler::StopFallbackSendAckThread(); }

}  // namespace Network
