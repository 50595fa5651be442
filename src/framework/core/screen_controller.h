#pragma once
// The base of the four scene controllers (splash, home, lobby, online match).
// It listens on the NETWORK channel between StartController and
// StopController and turns connection states into its scene view's overlays:
//
//   Connecting, Disconnect   OpenReconnecting
//   Connected                HideReconnecting
//   Reconnected              HideReconnecting, HideLoadingProgress
//   Death                    OpenRetryPopup
//   LostSession              HideReconnecting; without a stored user name and
//                            password the login screen with the server's
//                            text, otherwise OpenLoadingProgress and AutoLogin
//   Ready, CheckUpdate, UpdateChange   nothing more; scene controllers
//                            override HandleNetworkReady for the handshake
//
// Each state first reaches its virtual, which logs its name to the developer
// log and does the above; other types are logged and ignored. A controller that also wants the
// APP channel joins it in its own RegisterMessengers.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/base_controller.h"
#include "framework/core/i_scene_view.h"

namespace framework {

class ScreenController : public BaseController {
 public:
  static constexpr std::string_view TAG = "ScreenController";

  explicit ScreenController(ISceneView& view);

  void StopController() override;
  // The login screen with `message`.
  void ShowHome(const std::string& message);
  // The reply routine of a login: a refused one (error code not 0) becomes a
  // NETWORK LostSession broadcast carrying the server's text.
  static engine::Routine ATH0HandleResponse(std::uint8_t op_code, wire::Table data);

 protected:
  void RegisterMessengers() override;
  void UnregisterMessengers() override;
  void HandleNetworkMessage(MessageType type, const std::any& message) override;

  virtual void HandleNetworkConnecting(const std::any& message);
  virtual void HandleNetworkConnected(const std::any& message);
  virtual void HandleNetworkReady(const std::any& message);
  virtual void HandleNetworkDisconnect(const std::any& message);
  virtual void HandleNetworkReconnected(const std::any& message);
  // `message` is the server's text or empty; anything else is the sender's
  // fault and throws std::invalid_argument.
  virtual void HandleNetworkLostSession(const std::any& message);
  virtual void HandleNetworkDeath(const std::any& message);
  virtual void HandleNetworkCheckUpdate(const std::any& message);
  virtual void HandleNetworkUpdateChange(const std::any& message);
  // Called on a lost session when a user name and password are stored, after
  // the loading progress opened; no scene controller logs in again here.
  virtual void AutoLogin() {}

  // The scene view; throws engine::DeadHandleError once it is destroyed.
  ISceneView& SceneView() const { return *scene_view_; }

 private:
  InterfaceHandle<ISceneView> scene_view_;
};

}  // namespace framework
