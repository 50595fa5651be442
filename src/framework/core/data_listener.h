#pragma once
// The one-shot listener that travels with every request. The network client
// registers it under its sender id and writes that id into the request; the
// dispatcher finds it again by the reply's sender id and runs the routine of
// Invoke to its end, once.
//
// Two forms: a response routine (the controllers' form: it rebuilds the
// typed response from the table and may wait across frames), or a plain
// callback run in the routine's first step. Either way the routine then waits
// for the end of that frame. An exception from the handler is not caught
// here: it ends the dispatcher's routine and is logged there. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/routine.h"
#include "network/wire/table.h"

namespace framework {

class DataListener {
 public:
  using HandleResponse = std::function<engine::Routine(std::uint8_t op_code, wire::Table data)>;
  using Callback = std::function<void(std::uint8_t op_code, const wire::Table& data)>;

  static std::shared_ptr<DataListener> FromResponse(HandleResponse handler);
  static std::shared_ptr<DataListener> FromCallback(Callback callback);

  // The sender id of the request it waits for; no two listeners share one.
  std::int32_t SenderId() const { return sender_id_; }
  engine::Routine Invoke(std::uint8_t op_code, wire::Table data) const;

 private:
  DataListener(HandleResponse handler, Callback callback);
  HandleResponse handler_;
  Callback callback_;
  std::int32_t sender_id_;
};

}  // namespace framework
