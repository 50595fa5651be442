/*
 * Carries a rebuilt connection back into its session in two routines, each run on a server reply.
 * The handshake's reply leads to a login built from the stored token and session, and the
 * listener's sender id ties the login's reply to the second routine. That one reads the error from
 * the raw table and announces the outcome through BroadcastReceiver.
 */
#include "network/client/reconnector.h"

#include "engine/services/log.h"
#include "framework/config/client_config.h"
#include "framework/config/deployment_settings.h"
#include "framework/config/user_info.h"
#include "framework/core/broadcast_receiver.h"
#include "framework/core/data_listener.h"
#include "network/client/network.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/udt/udt_messages.h"

namespace Network {
namespace {

using framework::BroadcastReceiver;
using framework::MessageCode;
using framework::MessageType;

// Read from the deployment on first use; never logged.
std::string& Password() {
  // Initialised once per process: a deployment value that changes later is not seen, while
  // SetResumePassword overwrites this same string.
  static std::string password = framework::DeploymentSettings::Game().ResumePassword();
  return password;
}

}  // namespace

const std::string& Reconnector::ResumePassword() { return Password(); }
void Reconnector::SetResumePassword(std::string password) { Password() = std::move(password); }

engine::Routine Reconnector::UDT0HandleUpdate(std::uint8_t, wire::Table data) {
  GameProtocol::UDT::UDT0_Response response(data);
  engine::Log::Info("Reconnector", "UDT0HandleUpdate ----------------------------: {} ----- {}",
                    response.ErrorCode, response.OpCode);
  co_await engine::NextFrame();
  // The handshake's own error does not stop the login.
  auto listener = framework::DataListener::FromResponse(&Reconnector::ATH0HandleReconect);
  GameProtocol::ATH::ATH0_Request request;
  request.Username = std::string(kTitleKey);
  request.Password = ResumePassword();
  request.Token = framework::ClientConfig::UserInfo::TOKEN();
  request.Session = framework::ClientConfig::UserInfo::SESSION();
  request.SenderId = listener->SenderId();
  Network::SendOperation(request, listener, request.OpCode);
}

engine::Routine Reconnector::ATH0HandleReconect(std::uint8_t, wire::Table data) {
  engine::Log::Info("Reconnector", "--------------------ATH0HandleReconect---------------------");
  auto& bus = BroadcastReceiver::Instance();
  const wire::Value* error = data.Find(3);
  // Only a 16-bit integer under key 3 counts as an error code; a missing key or a value of another
  // type passes as success, just as 0 does.
  const auto* code = error ? error->As<std::int16_t>() : nullptr;
  if (code && *code != 0) {
    const wire::Value* text = data.Find(4);
    const auto* message = text ? text->As<std::string>() : nullptr;
    // Without a string under key 4 the broadcast carries an empty std::any, so a receiver has to
    // check before it casts.
    bus.BroadcastMessage(MessageCode::NETWORK, MessageType::LostSession,
                         message ? std::any(*message) : std::any());
    co_return;
  }
  GameProtocol::ATH::ATH0_Response response(data);
  bus.BroadcastMessage(MessageCode::NETWORK, MessageType::Reconnected, response);
  bus.BroadcastMessage(MessageCode::APP, MessageType::CashChanged);
  bus.BroadcastMessage(MessageCode::APP, MessageType::UpdateInfo);
  co_return;
}

}  // namespace Network
