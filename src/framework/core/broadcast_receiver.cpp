/*
 * Keeps one list of weak receivers per channel and delivers a message by walking a copy of that
 * list. Expired entries are swept out when their channel gets its next add, so until then delivery
 * and counting test each entry themselves.
 */
#include "framework/core/broadcast_receiver.h"

#include <algorithm>

namespace framework {

BroadcastReceiver& BroadcastReceiver::Instance() {
  static BroadcastReceiver bus;
  return bus;
}

void BroadcastReceiver::AddMessenger(MessageCode code, const std::shared_ptr<Messenger>& messenger) {
  auto& list = messengers_[code];
  // Receivers that are gone without removing themselves would pile up.
  std::erase_if(list, [](const std::weak_ptr<Messenger>& entry) { return entry.expired(); });
  if (messenger) list.push_back(messenger);
}

void BroadcastReceiver::RemoveMessenger(MessageCode code, const Messenger* messenger) {
  // Uses find rather than operator[], so that removing from an unknown channel does not create an
  // empty list.
  auto channel = messengers_.find(code);
  if (channel == messengers_.end()) return;
  auto& list = channel->second;
  auto it = std::find_if(list.begin(), list.end(), [messenger](const std::weak_ptr<Messenger>& entry) {
    // An expired entry locks to null and so does not match a live receiver.
    return entry.lock().get() == messenger;
  });
  if (it != list.end()) list.erase(it);
}

void BroadcastReceiver::ClearMessengers() { messengers_.clear(); }

void BroadcastReceiver::BroadcastMessage(MessageCode code, MessageType type, const std::any& message,
                                         const std::any& extra) {
  auto channel = messengers_.find(code);
  if (channel == messengers_.end()) return;
  // A snapshot, so that receivers may subscribe and unsubscribe meanwhile.
  const std::vector<std::weak_ptr<Messenger>> snapshot = channel->second;
  // Entries are locked one at a time, just before their call, so a receiver destroyed by an
  // earlier one in the same delivery is skipped.
  for (const auto& entry : snapshot)
    if (std::shared_ptr<Messenger> messenger = entry.lock())
      messenger->HandleMessage(code, type, message, extra);
}

int BroadcastReceiver::CountMessengers(MessageCode code) const {
  auto channel = messengers_.find(code);
  if (channel == messengers_.end()) return 0;
  return static_cast<int>(
      std::count_if(channel->second.begin(), channel->second.end(),
                    [](const std::weak_ptr<Messenger>& entry) { return !entry.expired(); }));
}

}  // namespace framework
