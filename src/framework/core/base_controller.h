#pragma once
// The base of every controller: a plain object that sends its view's
// requests, listens on the broadcast bus and handles server pushes.
//
//   StartController()  RegisterMessengers(), then RegisterPushHandlers()
//   StopController()   UnregisterMessengers(), then UnregisterPushHandlers()
//
// A controller is made with std::make_shared (its view shares it), so that a
// bus or routine calling it can keep it alive; it is also a scene-style object
// whose handle tests false once it is gone, which routines and answers that it
// owns rely on. It holds its view by a checked reference: View() throws
// engine::DeadHandleError once the view is destroyed.
//
// Broadcasts split by channel: NETWORK reaches HandleNetworkMessage, APP
// reaches HandleAppMessage with its extra argument, any other code neither.
// Pushes either go to the controller's own HandlePush override (a switch on
// the operation code) or to one handler a code in PushHandlers.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "framework/core/i_controller.h"
#include "framework/core/i_push_handler.h"
#include "framework/core/i_view.h"
#include "framework/core/interface_handle.h"
#include "framework/core/messenger.h"

namespace framework {

class BaseController : public engine::Object,
                       public std::enable_shared_from_this<BaseController>,
                       public IController,
                       public IPushHandler,
                       public Messenger {
 public:
  using DlgHandlePush = std::function<engine::Routine(wire::Table data)>;
  // The shape of a handler of a view's UI event, with the event's values
  // (see HandleUIEventAttribute); the bases call none.
  using DlgHandleUIEvent = std::function<void(const std::vector<std::any>& parameters)>;

  explicit BaseController(IView* view);

  void StartController() override;
  void StopController() override;
  // Without a handler for the code the routine ends at once; with one it runs
  // the handler's routine to its end, then waits one more frame.
  engine::Routine HandlePush(std::uint8_t op_code, wire::Table data) override;
  void HandleMessage(MessageCode code, MessageType type, const std::any& message,
                     const std::any& extra) final;

  // One handler a code: a second for the same code throws std::logic_error.
  void RegisterEventHandlePush(std::uint8_t op_code, DlgHandlePush handler);
  void UnRegisterEventHandlePush(std::uint8_t op_code);

  IView& View() const { return *view_; }
  bool ViewAlive() const { return bool(view_); }

 protected:
  virtual void RegisterPushHandlers() {}
  virtual void UnregisterPushHandlers() {}
  virtual void RegisterMessengers() {}
  virtual void UnregisterMessengers() {}
  virtual void HandleAppMessage(MessageType /*type*/, const std::any& /*message*/,
                                const std::any& /*extra*/) {}
  virtual void HandleNetworkMessage(MessageType /*type*/, const std::any& /*message*/) {}

  // This controller as a bus receiver.
  std::shared_ptr<Messenger> SharedMessenger() { return shared_from_this(); }

  std::map<std::uint8_t, DlgHandlePush> PushHandlers;

 private:
  InterfaceHandle<IView> view_;
};

}  // namespace framework
