/*
 * Sorts incoming tables into two lanes and runs handler routines for them. HandlerReceivedData
 * reads the operation code and either starts HandleData or queues the table; HandleData then
 * loops, passing each table to HandleOne and asking FinishOnePacket for the next, until its lane's
 * queue is empty. has_current_ and ccr_count record which slots are taken, and a slot is freed
 * only in FinishOnePacket. Replies find their listener by sender id, while pushes go on to
 * PushManager.
 */
#include "network/client/data_processor.h"

#include <exception>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"
#include "framework/core/debug_logger.h"
#include "network/client/push_manager.h"
#include "network/client/tarvic_client.h"
#include "network/wire/packet.h"

namespace Network {
namespace {

// Gives nullopt both for a missing key and for a value of another type, so callers need one test
// for either.
template <typename T>
std::optional<T> Read(const wire::Table& table, std::uint8_t key) {
  const wire::Value* value = table.Find(key);
  const T* typed = value ? value->As<T>() : nullptr;
  if (!typed) return std::nullopt;
  return *typed;
}

}  // namespace

framework::InstanceSlot<DataProcessor>& DataProcessor::Slot() {
  static framework::InstanceSlot<DataProcessor> slot;
  return slot;
}

// Static, so codes added with AddSequenceCode outlast the processor and may be added before one
// exists.
std::set<std::uint8_t>& DataProcessor::SequencePrefix() {
  static std::set<std::uint8_t> codes{TarvicClient::kHandshakeOperation};
  return codes;
}

DataProcessor& DataProcessor::Instance() {
  if (DataProcessor* live = Slot().Get()) return *live;
  engine::Node& node = engine::Runtime::Current().Persistent().Root().AddChild("_DataProcessorInstance");
  return node.AddComponent<DataProcessor>();
}

DataProcessor* DataProcessor::Existing() { return Slot().Get(); }

void DataProcessor::AddSequenceCode(std::uint8_t code) { SequencePrefix().insert(code); }

void DataProcessor::Awake() {
  GetNode().KeepAcrossScenes();
  // A second processor destroys its own node; its OnDestroy then finds that it does not hold the
  // slot and leaves it alone.
  if (!Slot().Claim(*this)) GetNode().Destroy();
}

void DataProcessor::Update() { TarvicClient::Instance().FetchData(); }

void DataProcessor::OnDestroy() {
  if (!Slot().Holds(*this)) return;
  ClearProcessor();
  Slot().Release(*this);
  framework::DebugLogger::Log(TAG, "MonoHelper Destroy--------------------");
}

void DataProcessor::OnApplicationQuit() { GetNode().Destroy(); }

bool DataProcessor::AddDataListener(const std::shared_ptr<framework::DataListener>& listener) {
  if (!listener) return false;
  if (!DataListeners.emplace(listener->SenderId(), listener).second) {
    engine::Log::Error(TAG, "a listener already waits under sender id {}", listener->SenderId());
    return false;
  }
  return true;
}

// Leaves has_current_ and ccr_count alone, since routines still running give their slots back
// through FinishOnePacket.
void DataProcessor::ClearProcessor() {
  DataQueue.clear();
  DataQueueConcurrently.clear();
  DataListeners.clear();
}

void DataProcessor::HandlerReceivedData(wire::Table data) {
  std::optional<std::uint8_t> code = Read<std::uint8_t>(data, 1);
  if (!code) {
    // A push whose key 1 is not an operation code (the server's "LGI-1")
    // has no handler; nothing waits for it.
    framework::DebugLogger::Log(TAG, "a table without an operation code is dropped");
    return;
  }
  if (SequencePrefix().contains(*code)) {
    if (has_current_) {
      DataQueue.push_back(std::move(data));
    } else {
      has_current_ = true;
      StartRoutine(HandleData(std::move(data), true));
    }
    return;
  }
  if (ccr_count < kConcurrentHandlers) {
    ++ccr_count;
    StartRoutine(HandleData(std::move(data), false));
  } else {
    DataQueueConcurrently.push_back(std::move(data));
  }
}

// Keeps its slot across tables: with five running and a sixth queued, the first to finish takes
// the sixth and ccr_count stays 5.
engine::Routine DataProcessor::HandleData(wire::Table data, bool sequential) {
  for (;;) {
    try {
      co_await HandleOne(std::move(data));
    } catch (const std::exception& error) {
      engine::Log::Error(TAG, "a handler failed: {}", error.what());
    }
    std::optional<wire::Table> next = FinishOnePacket(sequential);
    if (!next) co_return;
    data = std::move(*next);
  }
}

engine::Routine DataProcessor::HandleOne(wire::Table data) {
  std::optional<std::uint8_t> flag = Read<std::uint8_t>(data, 0);
  // HandlerReceivedData has already turned away tables without a code, so the 0 is only a
  // fallback.
  std::uint8_t code = Read<std::uint8_t>(data, 1).value_or(0);
  // A missing flag equals neither constant and ends in the last branch.
  if (flag == Network::Packet::FLAG_ACTIVE) {
    std::optional<std::int32_t> sender = Read<std::int32_t>(data, 2);
    auto found = sender ? DataListeners.find(*sender) : DataListeners.end();
    if (found == DataListeners.end()) {
      framework::DebugLogger::Log(TAG, "a reply no listener waits for is dropped");
      co_return;
    }
    std::shared_ptr<framework::DataListener> listener = std::move(found->second);
    // Removed before the call, so the listener runs at most once and its sender id is free again
    // while it runs.
    DataListeners.erase(found);
    co_await listener->Invoke(code, std::move(data));
  } else if (flag == Network::Packet::FLAG_PASSIVE) {
    co_await PushManager::Instance().HandlePush(code, std::move(data));
  } else {
    framework::DebugLogger::Log(TAG, "a table of another flag is dropped");
  }
}

std::optional<wire::Table> DataProcessor::FinishOnePacket(bool sequential) {
  std::vector<wire::Table>& queue = sequential ? DataQueue : DataQueueConcurrently;
  if (queue.empty()) {
    if (sequential) {
      has_current_ = false;
    } else {
      --ccr_count;
    }
    return std::nullopt;
  }
  wire::Table next = std::move(queue.front());
  queue.erase(queue.begin());
  return next;
}

}  // namespace Network
