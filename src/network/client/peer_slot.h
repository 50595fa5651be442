#pragma once
// Where the network client keeps its current peer, so that the background
// acknowledgement thread can take it while the main thread replaces it: a
// lock around one shared handle, held only to copy or swap it.
#include <memory>
#include <mutex>

#include "network/client/tarvic_peer.h"

namespace Network {

class PeerSlot {
 public:
  std::shared_ptr<TarvicPeer> Get() const {
    std::lock_guard guard(lock_);
    return peer_;
  }
  // Returns the peer it replaced, so that the caller decides where the old
  // handle is released (inside that peer's own callback is safe).
  std::shared_ptr<TarvicPeer> Set(std::shared_ptr<TarvicPeer> peer) {
    std::lock_guard guard(lock_);
    std::swap(peer_, peer);
    return peer;
  }

 private:
  mutable std::mutex lock_;
  std::shared_ptr<TarvicPeer> peer_;
};

}  // namespace Network
