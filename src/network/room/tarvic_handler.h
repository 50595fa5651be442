#pragma once
// The room layer's pacing component on a hidden node kept across scenes:
// every physics step it lets the peer deliver what came; after each frame's
// updates it hands queued operations to the socket, at once the first time,
// then at least every 30 ms (up to ten datagrams), and every 100 ms a send is
// forced. Its fallback acknowledgement thread keeps a paused game connected.
// A second handler that wakes replaces the first. Main thread only, except
// the acknowledgement thread.
#include <cstdint>
#include <typeinfo>

#include "engine/scene/component.h"
#include "framework/core/instance_slot.h"
#include "network/room/fallback_ack_thread.h"
#include "network/room/tarvic_message_target.h"

namespace Network {

class TarvicHandler : public engine::Component, public TarvicMessageTarget {
 public:
  QC_COMPONENT(TarvicHandler)
  static constexpr int SerializeRateFrameCorrection = 8;
  static constexpr int MaxDatagrams = 10;

  // The live handler, or nullptr.
  static TarvicHandler* SP();
  static void StartFallbackSendAckThread();
  static void StopFallbackSendAckThread();
  // Whether the acknowledgement thread is on (it ends at its next tick once off).
  static bool sendThreadShouldRun();
  static inline bool AppQuits = false;
  static inline bool SendAsap = true;
  // The ping's implementation type; none is chosen, and nothing reads it.
  static inline const std::type_info* PingImplementation = nullptr;
  // The room layer's by-name notifications it answers: OnJoinedRoom and OnCreatedRoom.
  std::span<const std::string_view> TarvicMethods() const override;
  void OnTarvicMessage(std::string_view name, const std::any& parameters) override;
  void OnJoinedRoom();
  void OnCreatedRoom();

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  static framework::InstanceSlot<TarvicHandler>& Slot();
  static FallbackAckThread& AckThread();
  // Milliseconds between sends and between forced sends, from the room
  // layer's send rates when the handler wakes (30 and 100).
  std::int32_t updateInterval = 0;
  std::int32_t updateIntervalOnSerialize = 0;
  std::int64_t nextSendTickCount = 0;
  std::int64_t nextSendTickCountOnSerialize = 0;
};

}  // namespace Network
