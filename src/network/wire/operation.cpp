#include <stdexcept>

#include "network/wire/message_base.h"

namespace Tarvic::SocketServer::Rpc {

Operation::Operation(const IRpcProtocol&, const OperationRequest&) {
  throw std::logic_error("This method only available on server side\n Use Operation(Dictionary) instead!");
}

}  // namespace Tarvic::SocketServer::Rpc
