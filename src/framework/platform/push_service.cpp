/*
 * Keeps the push back end in one slot that Current() fills on demand; SetCurrent destroys the
 * previous one, so a reference from Current() must not be held across it.
 */
#include "framework/platform/push_service.h"

#include "framework/platform/unregistered_push_service.h"

namespace framework {
namespace {

std::unique_ptr<PushService>& Slot() {
  static std::unique_ptr<PushService> service;
  return service;
}

}  // namespace

PushService& PushService::Current() {
  if (!Slot()) Slot() = std::make_unique<UnregisteredPushService>();
  return *Slot();
}

void PushService::SetCurrent(std::unique_ptr<PushService> service) { Slot() = std::move(service); }

}  // namespace framework
