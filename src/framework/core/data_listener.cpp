#include "framework/core/data_listener.h"

#include <limits>

namespace framework {
namespace {

std::int32_t NextSenderId() {
  static std::int32_t next = 0;
  // 0 means "no listener" on the wire; after the last positive id it wraps,
  // long after any listener of that age has had its answer.
  next = next == std::numeric_limits<std::int32_t>::max() ? 1 : next + 1;
  return next;
}

// Parameters by value: the routine outlives the call that made it.
engine::Routine RunResponse(DataListener::HandleResponse handler, std::uint8_t op_code, wire::Table data) {
  co_await handler(op_code, std::move(data));
  co_await engine::EndOfFrame();
}

engine::Routine RunCallback(DataListener::Callback callback, std::uint8_t op_code, wire::Table data) {
  callback(op_code, data);
  co_await engine::EndOfFrame();
}

}  // namespace

DataListener::DataListener(HandleResponse handler, Callback callback)
    : handler_(std::move(handler)), callback_(std::move(callback)), sender_id_(NextSenderId()) {}

std::shared_ptr<DataListener> DataListener::FromResponse(HandleResponse handler) {
  return std::shared_ptr<DataListener>(new DataListener(std::move(handler), nullptr));
}

std::shared_ptr<DataListener> DataListener::FromCallback(Callback callback) {
  return std::shared_ptr<DataListener>(new DataListener(nullptr, std::move(callback)));
}

engine::Routine DataListener::Invoke(std::uint8_t op_code, wire::Table data) const {
  if (handler_) return RunResponse(handler_, op_code, std::move(data));
  return RunCallback(callback_, op_code, std::move(data));
}

}  // namespace framework
