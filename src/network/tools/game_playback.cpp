/*
 * Plays a recorded match by parsing it into a queue of packet tables and waits, which one thread
 * hands to the registered callbacks at the recorded pace. HandleMatchData fills the queue and a
 * second copy that Replay puts back, then StartPlayBack starts Loop. lock_ guards the queues, the
 * handler maps and the running and restart flags. Callbacks are called without it, so they may
 * stop, replay or even destroy the player; Loop checks a shared alive flag after each round of
 * them.
 */
#include "network/tools/game_playback.h"

#include <fmt/format.h>

#include <chrono>
#include <cstring>
#include <exception>

#include "engine/services/http_get.h"
#include "engine/services/log.h"
#include "network/tools/replay_decoder.h"
#include "network/wire/packet.h"
#include "network/wire/packet_vocabulary.h"
#include "network/wire/wire_error.h"

namespace Game::Developer::Corvane::Model {
namespace {

constexpr std::string_view TAG = "GamePlayback";
// A record is a 4-byte length, a flag byte and a 4-byte wait, followed by the payload.
constexpr std::size_t kRecordHeaderBytes = 4 + 1 + 4;
constexpr std::chrono::milliseconds kPausedCheck{1000};

// Reads little-endian on any host: 2C 01 00 00 gives 300. The caller must have checked that four
// bytes are there.
std::int32_t ReadInt32(wire::ByteView data, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{data[at + i]} << (8 * i);
  return static_cast<std::int32_t>(value);
}

}  // namespace

GamePlayback::GamePlayback(const std::string&, const std::string&, const std::string&) {}

GamePlayback::~GamePlayback() {
  *alive_ = false;
  StopPlayBack();
  if (!thread_.joinable()) return;
  // Destroyed from one of its own callbacks: the thread cannot wait for
  // itself, so it is let go, and touches nothing of this object again.
  if (OnPlaybackThread())
    thread_.detach();
  else
    thread_.join();
}

void GamePlayback::ReadData(const std::string& link) {
  download_ = engine::HttpGet::Start(link, [this](const engine::HttpResult& result) {
    if (!result.Succeeded()) {
      engine::Log::Warning(TAG, "the recording could not be fetched: {}", result.error);
      Tell(Status::Error);
      return;
    }
    HandleMatchData(result.Bytes());
  });
}

void GamePlayback::HandleMatchData(wire::ByteView data) {
  std::size_t at = 0;
  std::size_t count = 0;
  try {
    while (at < data.size()) {
      if (data.size() - at < kRecordHeaderBytes) {
        throw wire::EndOfDataError(
            fmt::format("a record header needs {} bytes, {} left", kRecordHeaderBytes, data.size() - at));
      }
      std::int32_t length = ReadInt32(data, at);
      std::uint8_t flag = data[at + 4];
      std::int32_t wait = ReadInt32(data, at + 5);
      engine::Log::Info(TAG, "len: {}, flag: {}, time: {}", length, flag, wait);
      at += kRecordHeaderBytes;
      // Subtracting from the size avoids an overflow in at + length. A first record with 3 payload
      // bytes moves at from 0 to 9, then to 12.
      if (length < 0 || static_cast<std::size_t>(length) > data.size() - at) {
        throw wire::EndOfDataError(fmt::format("a record of {} bytes, {} left", length, data.size() - at));
      }
      wire::ByteView payload = data.subspan(at, static_cast<std::size_t>(length));
      at += static_cast<std::size_t>(length);
      wire::Table table;
      const auto& registry = ::Corvane::Client::Tarvic::Protocol::Registry();
      const auto& vocabulary = wire::PacketVocabulary::Shared();
      if (flag == Network::Packet::FLAG_ACTIVE) {
        table = ::Corvane::Client::Tarvic::FakeOperations::DeserializeToResponse(payload).parameters;
        engine::Log::Info(TAG, "Response struct: {}",
                          Network::Packet::DictToString2(table, vocabulary, registry));
      } else if (flag == Network::Packet::FLAG_PASSIVE) {
        table = ::Corvane::Client::Tarvic::FakeOperations::DeserializeToEventData(payload).parameters;
        engine::Log::Info(TAG, "Push struct: {}",
                          Network::Packet::DictToString2(table, vocabulary, registry));
      } else {
        continue;
      }
      table.Set(0, flag);
      // Both pairs of lists grow under one lock, so an event and its wait stay at the same place;
      // the copy goes in before the move empties the table. Records read before a failure stay
      // queued.
      std::lock_guard guard(lock_);
      game_events_.push_back(table);
      game_events_replay_.push_back(std::move(table));
      time_wait_.push_back(wait);
      time_wait_replay_.push_back(wait);
      ++count;
    }
  } catch (const std::exception& error) {
    // A record decoder may fail in ways of its own; any failure ends the load.
    engine::Log::Error(TAG, "the recording does not read at byte {}: {}", at, error.what());
    Tell(Status::Error);
    return;
  }
  engine::Log::Info(TAG, "Parser done, start playback: event count = {}", count);
  StartPlayBack();
}

void GamePlayback::StartPlayBack() {
  {
    std::lock_guard guard(lock_);
    if (running_) return;  // the playing thread takes what was added
    if (OnPlaybackThread()) {
      // From a callback of the finishing thread, which plays on instead.
      running_ = true;
      restart_ = true;
      return;
    }
  }
  // Joined without lock_, which the leaving thread may still need. Assigning to a joinable
  // std::thread would end the program.
  if (thread_.joinable()) thread_.join();  // a finished or stopped thread, already leaving
  std::lock_guard guard(lock_);
  running_ = true;
  thread_ = std::thread([this, alive = alive_] { Loop(alive); });
}

void GamePlayback::ResumePlayBack() {
  pause_ = false;
  wake_.notify_all();
}

// Drops what is queued but keeps the replay lists, so Replay can still bring the recording back.
void GamePlayback::StopPlayBack() {
  {
    std::lock_guard guard(lock_);
    running_ = false;
    game_events_.clear();
    time_wait_.clear();
  }
  wake_.notify_all();
}

// Appends to what is still queued instead of replacing it: with 3 of 10 events left, 13 are then
// pending.
void GamePlayback::Replay() {
  {
    std::lock_guard guard(lock_);
    game_events_.insert(game_events_.end(), game_events_replay_.begin(), game_events_replay_.end());
    time_wait_.insert(time_wait_.end(), time_wait_replay_.begin(), time_wait_replay_.end());
  }
  StartPlayBack();
}

void GamePlayback::LoadAndPlayMatch() { engine::Log::Info(TAG, "Read match data..."); }

void GamePlayback::SBI20_HandleResponse(const std::string&, const wire::Table&) { LoadAndPlayMatch(); }

// Push and status handlers draw ids from one counter, so no id stands in both maps. A handler
// removed during a round may still be called in it, from the copied map.
int GamePlayback::AddPushHandler(PushCallback callback) {
  std::lock_guard guard(lock_);
  push_handlers_[next_handler_] = std::move(callback);
  return next_handler_++;
}

void GamePlayback::RemovePushHandler(int id) {
  std::lock_guard guard(lock_);
  push_handlers_.erase(id);
}

int GamePlayback::AddStatusHandler(StatusCallback callback) {
  std::lock_guard guard(lock_);
  status_handlers_[next_handler_] = std::move(callback);
  return next_handler_++;
}

void GamePlayback::RemoveStatusHandler(int id) {
  std::lock_guard guard(lock_);
  status_handlers_.erase(id);
}

std::size_t GamePlayback::Pending() const {
  std::lock_guard guard(lock_);
  return game_events_.size();
}

// Runs on the playback thread. alive is the thread's own share of the flag, so it can be read
// after a callback has destroyed the object.
void GamePlayback::Loop(const std::shared_ptr<std::atomic<bool>>& alive) {
  std::unique_lock guard(lock_);
  for (;;) {
    if (!running_ || game_events_.empty()) {
      running_ = false;
      guard.unlock();
      Tell(Status::Finish);
      if (!*alive) return;
      guard.lock();
      // StartPlayBack sets restart_ when a callback asks for more; the thread then goes round
      // again instead of leaving.
      if (!restart_) break;
      restart_ = false;
      continue;
    }
    if (pause_) {
      // The lock is released while waiting. The one-second limit covers a wake that arrives just
      // before the sleep begins, as ResumePlayBack notifies without the lock.
      wake_.wait_for(guard, kPausedCheck, [this] { return !running_ || !pause_; });
      continue;
    }
    wire::Table table = std::move(game_events_.front());
    game_events_.pop_front();
    std::int32_t wait = time_wait_.front();
    time_wait_.pop_front();
    guard.unlock();
    Process(table);
    // guard is unlocked here, so returning does not touch a lock_ that is gone.
    if (!*alive) return;
    guard.lock();
    // The wait follows its event and counts from when the handlers return. Pausing does not
    // shorten it; stopping does. A negative wait counts as 0.
    wake_.wait_for(guard, std::chrono::milliseconds(std::max(wait, 0)), [this] { return !running_; });
  }
}

void GamePlayback::Process(const wire::Table& table) {
  const wire::Value* flag = table.Find(0);
  if (flag && *flag == wire::Value(Network::Packet::FLAG_ACTIVE)) {
    engine::Log::Info(TAG, "Process active packet");
    return;
  }
  if (!flag || !(*flag == wire::Value(Network::Packet::FLAG_PASSIVE))) return;
  // The run code names the push; key 1 holds only its opcode byte.
  const wire::Value* run_code = table.Find(5);
  std::string code = run_code && run_code->As<std::string>() ? *run_code->As<std::string>() : std::string();
  std::map<int, PushCallback> handlers;
  {
    std::lock_guard guard(lock_);
    handlers = push_handlers_;
  }
  for (const auto& [id, handler] : handlers) handler(code, table);
}

void GamePlayback::Tell(Status status) {
  std::map<int, StatusCallback> handlers;
  {
    std::lock_guard guard(lock_);
    handlers = status_handlers_;
  }
  for (const auto& [id, handler] : handlers) handler(status);
}

}  // namespace Game::Developer::Corvane::Model
