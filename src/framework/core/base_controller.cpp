/*
 * Connects a controller to messages and server pushes. Starting registers both and stopping
 * removes both; in between, a push is looked up by operation code and run as a routine, and a
 * message goes to the handler for its code.
 */
#include "framework/core/base_controller.h"

#include <stdexcept>
#include <string>

namespace framework {
namespace {

// Takes both arguments by value, so the coroutine owns them and the handler may be unregistered
// while it waits. After a handler it waits one more frame; without one it ends at once.
engine::Routine RunPush(BaseController::DlgHandlePush handler, wire::Table data) {
  if (!handler) co_return;
  co_await handler(std::move(data));
  co_await engine::NextFrame();
}

}  // namespace

BaseController::BaseController(IView* view) : view_(view) {}

void BaseController::StartController() {
  RegisterMessengers();
  RegisterPushHandlers();
}

void BaseController::StopController() {
  UnregisterMessengers();
  UnregisterPushHandlers();
}

engine::Routine BaseController::HandlePush(std::uint8_t op_code, wire::Table data) {
  auto entry = PushHandlers.find(op_code);
  // An unknown code is no error: it yields a routine that does nothing.
  return RunPush(entry == PushHandlers.end() ? nullptr : entry->second, std::move(data));
}

void BaseController::HandleMessage(MessageCode code, MessageType type, const std::any& message,
                                   const std::any& extra) {
  switch (code) {
    case MessageCode::NETWORK: HandleNetworkMessage(type, message); break;
    case MessageCode::APP: HandleAppMessage(type, message, extra); break;
  }
}

void BaseController::RegisterEventHandlePush(std::uint8_t op_code, DlgHandlePush handler) {
  // emplace keeps the handler already there and reports false, so a second one for the same code
  // throws instead of replacing it.
  if (!PushHandlers.emplace(op_code, std::move(handler)).second)
    throw std::logic_error("a push handler for operation " + std::to_string(op_code) +
                           " is already registered");
}

void BaseController::UnRegisterEventHandlePush(std::uint8_t op_code) { PushHandlers.erase(op_code); }

}  // namespace framework
