#pragma once
// What the framework calls of the network client and its room layer, which
// sit a floor above and fill this in when they start. Without a link a
// request is dropped with a warning, as the client drops one while it is not
// connected. Main thread only.
#include <memory>

namespace GameProtocol::Protocol {
class RequestBase;
}

namespace framework {

class DataListener;

class NetworkLink {
 public:
  virtual ~NetworkLink() = default;

  // Sends `request` as an operation whose reply goes to `listener`, once;
  // writes the listener's sender id into the request. Dropped unless the
  // client is connected; nothing ever times out.
  virtual void SendOperation(GameProtocol::Protocol::RequestBase& request,
                             std::shared_ptr<DataListener> listener) = 0;
  virtual void StopNetwork() = 0;
  // The room layer's acknowledgements while the application is in the background.
  virtual void StartFallbackSendAckThread() = 0;
  virtual void StopFallbackSendAckThread() = 0;

  // The link in use, or nullptr. The caller of SetCurrent keeps it alive
  // until it sets another.
  static NetworkLink* Current();
  static void SetCurrent(NetworkLink* link);
};

}  // namespace framework
