#pragma once
// A receiver of the broadcast bus. `message` is the payload (see MessageType
// for what each type carries; empty for none); `extra` is a second argument
// that every sender of this client leaves empty.
#include <any>

#include "framework/core/message_code.h"
#include "framework/core/message_type.h"

namespace framework {

class Messenger {
 public:
  virtual ~Messenger() = default;
  virtual void HandleMessage(MessageCode code, MessageType type, const std::any& message,
                             const std::any& extra) = 0;
};

}  // namespace framework
