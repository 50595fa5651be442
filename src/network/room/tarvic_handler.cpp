/*
 * Drives TarvicClient from the engine's callbacks. Awake claims the single slot, works out the
 * send intervals and starts the acknowledgement thread; FixedUpdate drains incoming commands and
 * LateUpdate sends outgoing ones. Both obey the isMessageQueueRunning flag. The thread is shared
 * by all handlers, so only the one holding the slot may stop it on destruction.
 */
#include "network/room/tarvic_handler.h"

#include <cmath>

#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "framework/core/debug_logger.h"
#include "network/client/tarvic_client.h"
#include "network/room/scene_manager_helper.h"
#include "network/room/tarvic_network.h"

namespace Network {

framework::InstanceSlot<TarvicHandler>& TarvicHandler::Slot() {
  static framework::InstanceSlot<TarvicHandler> slot;
  return slot;
}

FallbackAckThread& TarvicHandler::AckThread() {
  // The queue always runs in this game, so only a quiet link gets acknowledgements.
  static FallbackAckThread thread([] { return TarvicClient::PeerOfInstance(); },
                                  [] { return TarvicNetwork::isMessageQueueRunning.load(); });
  return thread;
}

TarvicHandler* TarvicHandler::SP() { return Slot().Get(); }

void TarvicHandler::StartFallbackSendAckThread() {
  TarvicClient::Instance();  // made here, on the main thread, never by the thread
  AckThread().Start();
}
void TarvicHandler::StopFallbackSendAckThread() { AckThread().Stop(); }
bool TarvicHandler::sendThreadShouldRun() { return AckThread().ShouldRun(); }

void TarvicHandler::Awake() {
  if (TarvicHandler* old = Slot().Get(); old && old != this) {
    // The slot is released before the node is destroyed, so the old handler's OnDestroy finds it
    // no longer holds the slot and leaves the shared thread running.
    Slot().Release(*old);
    old->GetNode().Destroy();
  }
  Slot().Claim(*this);
  GetNode().KeepAcrossScenes();
  // Whole-number division, so a rate of 30 would give 33 ms and a rate of 0 is not allowed. The
  // rates are read only here; a later change does not reach a handler that is already awake.
  updateInterval = 1000 / TarvicNetwork::sendRate();
  updateIntervalOnSerialize = 1000 / TarvicNetwork::sendRateOnSerialize();
  StartFallbackSendAckThread();
}

void TarvicHandler::FixedUpdate() {
  TarvicClient& client = TarvicClient::Instance();
  ClientState state = client.State();
  if (state == ClientState::INIT || state == ClientState::DISCONNECT ||
      state == ClientState::DISCONNECT_GAMESERVER)
    return;
  // The flag is tested before each command, so a message that pauses the queue stops the drain at
  // once.
  while (TarvicNetwork::isMessageQueueRunning && client.DispatchIncomingCommands()) {
  }
}

void TarvicHandler::LateUpdate() {
  auto now = [] { return static_cast<std::int64_t>(std::floor(engine::Clock::Current().RealTime() * 1000)); };
  std::int64_t time = now();
  if (TarvicNetwork::isMessageQueueRunning && nextSendTickCountOnSerialize < time) {
    // At time 1000 with an interval of 100, the next mark is 1000 + 100 - 8 = 1092. The 8 ms make
    // up for frames that fall just short of the full interval.
    nextSendTickCountOnSerialize = time + updateIntervalOnSerialize - SerializeRateFrameCorrection;
    // Zero makes the send check below pass in this same frame.
    nextSendTickCount = 0;
  }
  time = now();
  if (SendAsap || nextSendTickCount < time) {
    SendAsap = false;
    TarvicClient& client = TarvicClient::Instance();
    // Stops early once the client reports nothing more to send; the cap keeps one frame from
    // sending without end.
    for (int i = 0; i < MaxDatagrams && TarvicNetwork::isMessageQueueRunning; ++i)
      if (!client.SendOutgoingCommands()) break;
    nextSendTickCount = time + updateInterval;
  }
}

void TarvicHandler::OnApplicationQuit() {
  AppQuits = true;
  StopFallbackSendAckThread();
  TarvicNetwork::Disconnect();
}

std::span<const std::string_view> TarvicHandler::TarvicMethods() const {
  // Static storage keeps the returned span valid after the call.
  static constexpr std::string_view kMethods[] = {"OnJoinedRoom", "OnCreatedRoom"};
  return kMethods;
}

// Names compared here have to match those listed in TarvicMethods; others are ignored.
void TarvicHandler::OnTarvicMessage(std::string_view name, const std::any&) {
  if (name == "OnJoinedRoom") {
    OnJoinedRoom();
  } else if (name == "OnCreatedRoom") {
    OnCreatedRoom();
  }
}

void TarvicHandler::OnJoinedRoom() { TarvicClient::Instance().LoadLevelIfSynced(); }

void TarvicHandler::OnCreatedRoom() {
  std::string scene = SceneManagerHelper::ActiveSceneName();
  framework::DebugLogger::Log(
      "TarvicHandler", "OnCreatedRoom --------------------------------------------------------- : " + scene);
  TarvicClient::Instance().SetLevelInPropsIfSynced(wire::Value(scene));
}

void TarvicHandler::OnDestroy() {
  // A handler that has been replaced returns here, leaving the slot and the thread to its
  // successor.
  if (!Slot().Holds(*this)) return;
  Slot().Release(*this);
  StopFallbackSendAckThread();
}

}  // namespace Network
