#pragma once
// Delivers server pushes: to the handlers registered for a push's operation
// code, and to owner-bound callbacks that hear every push while their owner
// lives. A push that no handler takes is parked, in arrival order, until a
// handler registers for its code; that handler then gets the parked pushes of
// its code (taken out at once) and the others stay parked.
//
// Handlers are held weakly and kept alive while a push is delivered to them;
// a delivery goes to the handlers registered when it began, in registration
// order. A handler's error is logged and the next handler still gets the
// push. Process-wide; main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "framework/core/i_push_handler.h"
#include "network/wire/table.h"

namespace Network {

class PushManager {
 public:
  using Callback = std::function<void(std::uint8_t op_code, const wire::Table& data)>;
  static constexpr std::string_view TAG = "PushManager";

  static PushManager& Instance();
  PushManager() = default;
  // The parking handler refers to this registry's parked list.
  PushManager(const PushManager&) = delete;
  PushManager& operator=(const PushManager&) = delete;

  // A handler is registered once a code; registering again keeps one entry.
  void RegisterPushHandler(std::uint8_t op_code, const std::shared_ptr<framework::IPushHandler>& controller);
  void UnRegisterPushHandler(std::uint8_t op_code, const framework::IPushHandler* controller);
  void UnRegisterAllPushHandler();
  // `callback` hears every push until `owner` is gone.
  static void RegisterPush(Callback callback, const engine::Handle<engine::Object>& owner);
  static void RegisterPush(Callback callback, const std::shared_ptr<const void>& owner);
  // Every entry of `owner`, which may be gone already (with every entry of
  // other owners that are gone); every entry at all when `owner` is null.
  static void UnRegisterPush(const void* owner);

  // Delivers one push (the dispatcher runs it).
  engine::Routine HandlePush(std::uint8_t op_code, wire::Table data);

  std::size_t ParkedCount() const { return UnProcessDataQueue.size(); }
  // Pushes that belong to one game server's match: parked ones of these
  // codes are forgotten when the client leaves that server, so that a late
  // end or player list never opens the next match.
  void SetGameServerPushes(std::vector<std::uint8_t> codes) { game_server_pushes_ = std::move(codes); }
  void ForgetGameServerPushes();
  // Forgets handlers, callbacks and parked pushes (a test's fresh start).
  void Clear();

 private:
  // The parking handler: appends a push nobody takes to the parked list,
  // then yields once.
  class DefaultPushHandler : public framework::IPushHandler {
   public:
    explicit DefaultPushHandler(std::vector<wire::Table>& parked) : parked_(parked) {}
    engine::Routine HandlePush(std::uint8_t op_code, wire::Table data) override;

   private:
    std::vector<wire::Table>& parked_;
  };

  // Replays to `controller` the parked pushes of its code, taken out of the
  // parked list when it registered (parameters by value: the routine runs
  // after the registration returned).
  static engine::Routine processUnProcessData(std::uint8_t code,
                                              std::shared_ptr<framework::IPushHandler> controller,
                                              std::vector<wire::Table> parked);

  struct Push {
    Callback callback;
    std::function<bool()> alive;
    const void* owner = nullptr;
  };

  std::map<std::uint8_t, std::vector<std::weak_ptr<framework::IPushHandler>>> PushHandlers;
  std::vector<wire::Table> UnProcessDataQueue;
  std::shared_ptr<DefaultPushHandler> mDefaultPushHandler =
      std::make_shared<DefaultPushHandler>(UnProcessDataQueue);
  std::vector<Push> pushes;
  std::vector<std::uint8_t> game_server_pushes_;
};

}  // namespace Network
