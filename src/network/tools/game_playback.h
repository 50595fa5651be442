#pragma once
// The developer's match replay: reads a recording of the responses and
// pushes a client once received (docs/wire-format.md, "Recordings") and
// hands the pushes again, with the recorded waits, to the push callbacks on
// a thread of its own. At most one playback thread exists: starting while
// one plays adds nothing, a stopped thread ends before the next starts, and
// destruction joins it. The callbacks run on that thread.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/services/http_request.h"
#include "network/wire/bytes.h"
#include "network/wire/table.h"

namespace Game::Developer::Corvane::Model {

class GamePlayback {
 public:
  enum class Status : std::int32_t { Error = -1, Finish = 0 };
  using PushCallback = std::function<void(const std::string& run_code, const wire::Table& table)>;
  using StatusCallback = std::function<void(Status status)>;

  // The three texts are not kept.
  GamePlayback(const std::string& match_id, const std::string& url_playback, const std::string& username);
  ~GamePlayback();
  GamePlayback(const GamePlayback&) = delete;
  GamePlayback& operator=(const GamePlayback&) = delete;

  // Main thread. Fetches the recording and plays it; a failed fetch is Error.
  void ReadData(const std::string& link);
  // Parses a recording and starts playback; a record that cannot be read
  // (a length the data cannot hold included, refused before allocating) or
  // whose decoder fails in any way is Error, and playback does not start.
  void HandleMatchData(wire::ByteView data);

  void StartPlayBack();
  void PausePlayBack() { pause_ = true; }
  void ResumePlayBack();
  void StopPlayBack();
  void Replay();
  void LoadAndPlayMatch();
  // The reply to the match-data request: reads nothing yet, see LoadAndPlayMatch.
  void SBI20_HandleResponse(const std::string& coderun, const wire::Table& data);

  int AddPushHandler(PushCallback callback);
  void RemovePushHandler(int id);
  int AddStatusHandler(StatusCallback callback);
  void RemoveStatusHandler(int id);

  // Tables still to play.
  std::size_t Pending() const;

 private:
  void Loop(const std::shared_ptr<std::atomic<bool>>& alive);
  bool OnPlaybackThread() const { return thread_.get_id() == std::this_thread::get_id(); }
  void Process(const wire::Table& table);
  void Tell(Status status);

  mutable std::mutex lock_;  // the queues, the callbacks and the thread's waits
  std::condition_variable wake_;
  std::deque<wire::Table> game_events_;
  std::deque<std::int32_t> time_wait_;
  std::deque<wire::Table> game_events_replay_;
  std::deque<std::int32_t> time_wait_replay_;
  std::map<int, PushCallback> push_handlers_;
  std::map<int, StatusCallback> status_handlers_;
  int next_handler_ = 1;
  std::atomic<bool> running_{false};
  std::atomic<bool> pause_{false};
  std::thread thread_;
  // A callback on the playing thread may start the playback again (it goes
  // on in that thread) or destroy this object (the thread lets go of it).
  bool restart_ = false;
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
  engine::HttpRequest download_;
};

}  // namespace Game::Developer::Corvane::Model
