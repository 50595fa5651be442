/*
 * Holds one plain, non-owning pointer to the link, null until SetCurrent is called.
 */
#include "framework/core/network_link.h"

namespace framework {
namespace {

NetworkLink* current = nullptr;

}  // namespace

NetworkLink* NetworkLink::Current() { return current; }
void NetworkLink::SetCurrent(NetworkLink* link) { current = link; }

}  // namespace framework
