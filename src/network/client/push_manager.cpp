/*
 * Delivers each push first to the plain callbacks and then to the handlers registered for its
 * operation code, or parks it when no handler is live. HandlePush does the delivery;
 * RegisterPushHandler later replays what was parked for its code. Handlers are held weakly and
 * each callback carries a test of its owner, and dead entries are swept out along the way.
 */
#include "network/client/push_manager.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/services/log.h"
#include "framework/core/mono_instance.h"

namespace Network {
namespace {

std::optional<std::uint8_t> CodeOf(const wire::Table& table) {
  const wire::Value* code = table.Find(1);
  const auto* byte = code ? code->As<std::uint8_t>() : nullptr;
  if (!byte) return std::nullopt;
  return *byte;
}

// Taken by value, as the routine may outlast its caller's variables while it waits. An error is
// logged here, so the next handler or table still gets its turn.
engine::Routine Deliver(std::shared_ptr<framework::IPushHandler> handler, std::uint8_t op_code,
                        wire::Table data) {
  try {
    co_await handler->HandlePush(op_code, std::move(data));
  } catch (const std::exception& error) {
    engine::Log::Error(PushManager::TAG, "the handler of push {} failed: {}", op_code, error.what());
  }
}

}  // namespace

engine::Routine PushManager::DefaultPushHandler::HandlePush(std::uint8_t /*op_code*/, wire::Table data) {
  parked_.push_back(std::move(data));
  co_await engine::NextFrame();
}

// One table after another, in arrival order.
engine::Routine PushManager::processUnProcessData(std::uint8_t code,
                                                  std::shared_ptr<framework::IPushHandler> controller,
                                                  std::vector<wire::Table> parked) {
  for (auto& table : parked) co_await Deliver(controller, code, std::move(table));
}

PushManager& PushManager::Instance() {
  static PushManager instance;
  return instance;
}

void PushManager::RegisterPushHandler(std::uint8_t op_code,
                                      const std::shared_ptr<framework::IPushHandler>& controller) {
  if (!controller) return;
  auto& handlers = PushHandlers[op_code];
  // Registering a handler again moves it to the end rather than doubling it: A, B becomes B, A
  // when A registers again.
  std::erase_if(handlers, [&](const auto& entry) {
    auto live = entry.lock();
    return !live || live == controller;
  });
  handlers.push_back(controller);

  std::vector<wire::Table> mine;
  std::vector<wire::Table> rest;
  // Splits the parked tables and keeps their order: with codes 5, 7, 5 and op_code 5, mine gets
  // the first and third and rest the 7. A table without a code goes to rest.
  for (auto& table : UnProcessDataQueue) (CodeOf(table) == op_code ? mine : rest).push_back(std::move(table));
  UnProcessDataQueue = std::move(rest);
  if (!mine.empty())
    framework::MonoInstance::Instance().ExecuteIEnumerator(
        processUnProcessData(op_code, controller, std::move(mine)));
}

// A null controller removes only expired entries. A list left empty counts as no handler, so
// HandlePush parks again.
void PushManager::UnRegisterPushHandler(std::uint8_t op_code, const framework::IPushHandler* controller) {
  auto found = PushHandlers.find(op_code);
  if (found == PushHandlers.end()) return;
  std::erase_if(found->second, [&](const auto& entry) {
    auto live = entry.lock();
    return !live || live.get() == controller;
  });
}

void PushManager::UnRegisterAllPushHandler() { PushHandlers.clear(); }

void PushManager::RegisterPush(Callback callback, const engine::Handle<engine::Object>& owner) {
  // The address is only compared in UnRegisterPush, never followed, so it may outlive the owner.
  const void* identity = owner ? owner.Get() : nullptr;
  Instance().pushes.push_back({std::move(callback), [owner] { return bool(owner); }, identity});
}

void PushManager::RegisterPush(Callback callback, const std::shared_ptr<const void>& owner) {
  std::weak_ptr<const void> weak = owner;
  Instance().pushes.push_back({std::move(callback), [weak] { return !weak.expired(); }, owner.get()});
}

void PushManager::UnRegisterPush(const void* owner) {
  auto& pushes = Instance().pushes;
  if (!owner) {
    pushes.clear();
    return;
  }
  // An owner that is gone already loses its entries too, and only those: the
  // entries of owners that are gone are dropped along with it.
  std::erase_if(pushes, [&](const Push& entry) { return entry.owner == owner || !entry.alive(); });
}

engine::Routine PushManager::HandlePush(std::uint8_t op_code, wire::Table data) {
  // A callback may register another; work on a copy and drop the dead after.
  std::vector<Push> callbacks = pushes;
  for (const Push& entry : callbacks) {
    // Tested just before each call, since an earlier callback may have ended this owner.
    if (!entry.alive() || !entry.callback) continue;
    try {
      entry.callback(op_code, data);
    } catch (const std::exception& error) {
      engine::Log::Error(TAG, "a push callback for {} failed: {}", op_code, error.what());
    }
  }
  std::erase_if(pushes, [](const Push& entry) { return !entry.alive(); });

  // Strong references, gathered before the first wait, keep the handlers alive and the loop
  // independent of changes to PushHandlers.
  std::vector<std::shared_ptr<framework::IPushHandler>> takers;
  if (auto found = PushHandlers.find(op_code); found != PushHandlers.end()) {
    for (const auto& entry : found->second)
      if (auto live = entry.lock()) takers.push_back(std::move(live));
  }
  if (takers.empty()) {
    // Keep the parking handler alive for the routine, whatever a test clears meanwhile.
    std::shared_ptr<DefaultPushHandler> parking = mDefaultPushHandler;
    co_await parking->HandlePush(op_code, std::move(data));
    co_return;
  }
  // Each handler gets its own copy of the table and starts only after the one before has finished.
  for (auto& handler : takers) co_await Deliver(handler, op_code, data);
}

// Touches parked tables only; handlers and callbacks stay registered.
void PushManager::ForgetGameServerPushes() {
  std::erase_if(UnProcessDataQueue, [this](const wire::Table& table) {
    const std::optional<std::uint8_t> code = CodeOf(table);
    return code && std::find(game_server_pushes_.begin(), game_server_pushes_.end(), *code) !=
                       game_server_pushes_.end();
  });
}

void PushManager::Clear() {
  PushHandlers.clear();
  UnProcessDataQueue.clear();
  pushes.clear();
}

}  // namespace Network
