#pragma once
// The process-wide bus on which the network client announces connection
// states and room events to the controllers, by channel and type.
//
// The bus holds its receivers weakly: one that is gone is skipped and never
// called, and a receiver being called is kept alive until its call returns,
// even when its view is destroyed inside it. Receivers still remove
// themselves when they stop (BaseController::StopController).
//
// A delivery goes to the receivers listed when it began, in the order they
// were added: one removed by an earlier receiver still gets that message, one
// added does not. A receiver added twice is called twice. An exception from a
// receiver ends the delivery and reaches the sender. Main thread only.
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "framework/core/messenger.h"

namespace framework {

class BroadcastReceiver {
 public:
  static BroadcastReceiver& Instance();

  // Appends `messenger` to the channel's list; no duplicate check.
  void AddMessenger(MessageCode code, const std::shared_ptr<Messenger>& messenger);
  // Removes the first occurrence of `messenger` from the channel's list.
  void RemoveMessenger(MessageCode code, const Messenger* messenger);
  void ClearMessengers();
  void BroadcastMessage(MessageCode code, MessageType type, const std::any& message = {},
                        const std::any& extra = {});

  // Live receivers on a channel, repeats included.
  int CountMessengers(MessageCode code) const;

 private:
  std::map<MessageCode, std::vector<std::weak_ptr<Messenger>>> messengers_;
};

}  // namespace framework
