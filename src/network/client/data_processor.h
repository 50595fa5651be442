#pragma once
// The persistent dispatcher: every frame it services the client's peer (or
// starts the client when it has none), and it hands each incoming table to
// its handler as a routine on itself. A response goes to the one-shot
// listener that waits under its sender id; a push goes to the push registry.
// Tables of the sequential codes (215 to begin with) are handled strictly one
// after another; the others at most five at a time, the rest waiting in
// arrival order. A handler's error is logged and frees its slot all the same.
//
// Instance() makes one on a node "_DataProcessorInstance" kept across scenes
// when none is live. Destroying it drops the waiting listeners uncalled.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/data_listener.h"
#include "framework/core/instance_slot.h"
#include "network/wire/table.h"

namespace Network {

class DataProcessor : public engine::Component {
 public:
  QC_COMPONENT(DataProcessor)
  static constexpr std::string_view TAG = "DataProcessor";
  static constexpr int kConcurrentHandlers = 5;

  static DataProcessor& Instance();
  static DataProcessor* Existing();

  // False (with an error logged) when a listener already waits under its id.
  bool AddDataListener(const std::shared_ptr<framework::DataListener>& listener);
  static void AddSequenceCode(std::uint8_t code);
  // Queues one incoming table: a response (key 0 = 0) or a push (key 0 = 1),
  // its operation code under key 1.
  void HandlerReceivedData(wire::Table data);
  bool HasRequest() const { return !DataListeners.empty(); }
  std::size_t PendingRequests() const { return DataListeners.size(); }
  void ClearProcessor();
  // Kept for callers of an older processor; the processor always runs.
  void StartProcessor() {}
  void StopProcessor() {}
  // Handlers of non-sequential tables running now (0 to 5).
  int RunningCount() const { return ccr_count; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  static framework::InstanceSlot<DataProcessor>& Slot();
  static std::set<std::uint8_t>& SequencePrefix();
  engine::Routine HandleData(wire::Table data, bool sequential);
  engine::Routine HandleOne(wire::Table data);
  // Frees the slot, or hands it to the next waiting table.
  std::optional<wire::Table> FinishOnePacket(bool sequential);

  std::map<std::int32_t, std::shared_ptr<framework::DataListener>> DataListeners;
  std::vector<wire::Table> DataQueue;
  bool has_current_ = false;
  std::vector<wire::Table> DataQueueConcurrently;
  int ccr_count = 0;
};

}  // namespace Network
