#pragma once
// A handler of server pushes: the push registry runs the returned routine for
// each push of an operation code the handler registered for.
#include <cstdint>

#include "engine/scene/routine.h"
#include "network/wire/table.h"

namespace framework {

class IPushHandler {
 public:
  virtual ~IPushHandler() = default;
  virtual engine::Routine HandlePush(std::uint8_t op_code, wire::Table data) = 0;
};

}  // namespace framework
