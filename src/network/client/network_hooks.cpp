/*
 * Holds the single shared set of hooks; Reset empties them all.
 */
#include "network/client/network_hooks.h"

namespace Network {

NetworkHooks& NetworkHooks::Current() {
  static NetworkHooks hooks;
  return hooks;
}

void NetworkHooks::Reset() { Current() = NetworkHooks(); }

}  // namespace Network
