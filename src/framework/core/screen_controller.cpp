/*
 * Turns NETWORK broadcasts into calls on the scene view. HandleNetworkMessage picks one virtual
 * handler for each known state, and the handlers reach the view through SceneView().
 * ATH0HandleResponse feeds the same path from the other end: it broadcasts a refused login as
 * LostSession, which comes back to the controllers registered on the channel.
 */
#include "framework/core/screen_controller.h"

#include <stdexcept>

#include "framework/config/user_info.h"
#include "framework/core/broadcast_receiver.h"
#include "framework/core/debug_logger.h"
#include "network/wire/message_base.h"

namespace framework {
namespace {

void Trace(std::string_view text) { DebugLogger::Log(ScreenController::TAG, text); }

// The server's text of a LostSession, empty for none.
std::string LostSessionText(const std::any& message) {
  // The pointer form of any_cast gives nullptr on a mismatch, so a message of another type, even a
  // const char*, reaches the throw.
  if (!message.has_value()) return {};
  if (const auto* text = std::any_cast<std::string>(&message)) return *text;
  throw std::invalid_argument("a LostSession broadcast carries the server's text or nothing");
}

}  // namespace

// The pointer form of dynamic_cast passes nullptr to the base when the view's object is not an
// IView.
ScreenController::ScreenController(ISceneView& view)
    : BaseController(dynamic_cast<IView*>(&view)), scene_view_(&view) {}

void ScreenController::StopController() {
  UnregisterMessengers();
  UnregisterPushHandlers();
}

// An override that joins further channels must call this one too, or the connection states no
// longer arrive.
void ScreenController::RegisterMessengers() {
  BroadcastReceiver::Instance().AddMessenger(MessageCode::NETWORK, SharedMessenger());
}

void ScreenController::UnregisterMessengers() {
  BroadcastReceiver::Instance().RemoveMessenger(MessageCode::NETWORK, this);
}

void ScreenController::ShowHome(const std::string& message) { SceneView().ShowLogin(message); }

void ScreenController::HandleNetworkMessage(MessageType type, const std::any& message) {
  Trace("HandleNetworkMessage : " + EnumText(type));
  switch (type) {
    case MessageType::Connecting: HandleNetworkConnecting(message); break;
    case MessageType::Connected: HandleNetworkConnected(message); break;
    case MessageType::Ready: HandleNetworkReady(message); break;
    case MessageType::Disconnect: HandleNetworkDisconnect(message); break;
    case MessageType::Reconnected: HandleNetworkReconnected(message); break;
    case MessageType::Death: HandleNetworkDeath(message); break;
    case MessageType::LostSession: HandleNetworkLostSession(message); break;
    case MessageType::CheckUpdate: HandleNetworkCheckUpdate(message); break;
    case MessageType::UpdateChange: HandleNetworkUpdateChange(message); break;
    default: break;
  }
}

void ScreenController::HandleNetworkConnecting(const std::any&) {
  Trace("HandleNetworkConnecting---------------");
  SceneView().OpenReconnecting();
}

void ScreenController::HandleNetworkConnected(const std::any&) {
  Trace("HandleNetworkConnected---------------");
  SceneView().HideReconnecting();
}

void ScreenController::HandleNetworkReady(const std::any&) { Trace("HandleNetworkReady---------------"); }

void ScreenController::HandleNetworkDisconnect(const std::any&) {
  Trace("HandleNetworkDisconnect---------------");
  SceneView().OpenReconnecting();
}

void ScreenController::HandleNetworkReconnected(const std::any&) {
  Trace("HandleNetworkReconnected---------------");
  SceneView().HideReconnecting();
  SceneView().HideLoadingProgress();
}

void ScreenController::HandleNetworkLostSession(const std::any& message) {
  Trace("HandleNetworkLostSession---------------");
  // Read before the view is touched, so a message of the wrong type throws with the overlays
  // unchanged.
  std::string text = LostSessionText(message);
  SceneView().HideReconnecting();
  // One missing credential is enough: a stored name with an empty password leads to the login
  // screen. With both stored, the server's text is not shown.
  if (ClientConfig::UserInfo::UNAME().empty() || ClientConfig::UserInfo::PASSWORD().empty()) {
    ShowHome(text);
    return;
  }
  SceneView().OpenLoadingProgress();
  AutoLogin();
}

void ScreenController::HandleNetworkDeath(const std::any&) {
  Trace("HandleNetworkDeath---------------");
  SceneView().OpenRetryPopup();
}

void ScreenController::HandleNetworkCheckUpdate(const std::any&) {
  Trace("HandleNetworkCheckUpdate---------------");
}

void ScreenController::HandleNetworkUpdateChange(const std::any&) {
  Trace("HandleNetworkUpdateChange---------------");
}

// The table is taken by value so that it lives in the routine's frame, where the pointers found
// below stay valid. Being static, the routine needs no live controller.
engine::Routine ScreenController::ATH0HandleResponse(std::uint8_t /*op_code*/, wire::Table data) {
  using GameProtocol::Protocol::ParameterCodes;
  const wire::Value* code = data.Find(static_cast<std::uint8_t>(ParameterCodes::ErrorCode));
  const wire::Value* text = data.Find(static_cast<std::uint8_t>(ParameterCodes::ErrorMsg));
  const auto* error = code ? code->As<std::int16_t>() : nullptr;
  // An absent or null code passes this check; only a present value of another type throws.
  if (code && !code->IsNull() && !error)
    throw std::invalid_argument("a login reply's error code is not int16");
  // A code of 0 ends the routine with nothing sent. A code of 5 broadcasts LostSession, with an
  // empty message if the text is absent or not a string, which LostSessionText reads as no text.
  if (error && *error != 0) {
    const auto* message = text ? text->As<std::string>() : nullptr;
    BroadcastReceiver::Instance().BroadcastMessage(MessageCode::NETWORK, MessageType::LostSession,
                                                   message ? std::any(*message) : std::any());
  }
  co_return;
}

}  // namespace framework
