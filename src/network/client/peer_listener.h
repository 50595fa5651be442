#pragma once
// The four callbacks through which the realtime library's peer reaches its
// owner (the network client). They run only on the thread that services or
// dispatches the peer, never inside a send.
#include <string_view>

#include "network/wire/operation_frames.h"

namespace Network {

class PeerListener {
 public:
  virtual ~PeerListener() = default;
  virtual void DebugReturn(int level, std::string_view message) = 0;
  virtual void OnOperationResponse(const wire::OperationResponse& response) = 0;
  // A status of engine::PeerStatus (1022 to 1049).
  virtual void OnStatusChanged(int status_code) = 0;
  virtual void OnEvent(const wire::EventData& event) = 0;
};

}  // namespace Network
