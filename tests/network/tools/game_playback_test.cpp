/*
 * Builds match recordings byte by byte, hands them to a GamePlayback and checks which pushes and
 * statuses come back. Append frames a record and Push makes the event packet inside it. Callbacks
 * can arrive on a playing thread, so Heard collects them under a mutex and signals a condition
 * variable, on which the test's thread waits with a time limit. Tests that use Heard wait for a
 * status before they compare the collected pushes, because the status marks the end of a run. The
 * link test also has to drain the main-thread queue itself.
 */
#include "network/tools/game_playback.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/services/main_thread_queue.h"
#include "network/tools/replay_decoder.h"
#include "network/wire/packet_codec.h"
#include "protocol/common/catalogue.h"
#include "support/expect_log.h"

namespace {

using namespace std::chrono_literals;
using Game::Developer::Corvane::Model::GamePlayback;
using wire::Bytes;
using wire::Value;

// A record is a nine-byte header followed by the payload: the length in four bytes, low byte
// first, one flag byte, then the wait in four bytes, also low byte first. A payload of 258 bytes
// gives the length bytes 2, 1, 0, 0.
void Append(Bytes& recording, std::uint8_t flag, std::int32_t wait, const Bytes& payload) {
  auto length = static_cast<std::uint32_t>(payload.size());
  for (int i = 0; i < 4; ++i) recording.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
  recording.push_back(flag);
  for (int i = 0; i < 4; ++i)
    recording.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(wait) >> (8 * i)));
  recording.insert(recording.end(), payload.begin(), payload.end());
}

// Key 5 holds the run code, which is the text the push handler receives and the tests compare. The
// opcode is repeated under key 1 as a byte and under key 10 as an int32.
Bytes Push(std::uint8_t opcode, const char* run_code) {
  return wire::PacketCodec().Encode(
      wire::EventData{opcode, {{1, Value(opcode)}, {5, Value(run_code)}, {10, Value(std::int32_t{opcode})}}});
}

// What the callbacks heard, waited for from the test's thread.
struct Heard {
  std::mutex lock;
  std::condition_variable changed;
  std::vector<std::string> pushes;
  std::vector<GamePlayback::Status> statuses;

  // Both handlers capture this, so the object has to stay alive for as long as the playback can
  // still call them. Each takes the lock because the test's thread reads the same lists.
  explicit Heard(GamePlayback& playback) {
    playback.AddPushHandler([this](const std::string& code, const wire::Table&) {
      std::lock_guard guard(lock);
      pushes.push_back(code);
      changed.notify_all();
    });
    playback.AddStatusHandler([this](GamePlayback::Status status) {
      std::lock_guard guard(lock);
      statuses.push_back(status);
      changed.notify_all();
    });
  }
  std::size_t StatusCount() {
    std::lock_guard guard(lock);
    return statuses.size();
  }
  // Returns false if the limit passes first. The condition is tested under the lock before
  // sleeping, so a status that came before the call is still seen.
  bool WaitForStatuses(std::size_t count, std::chrono::milliseconds limit = 3s) {
    std::unique_lock guard(lock);
    return changed.wait_for(guard, limit, [&] { return statuses.size() >= count; });
  }
};

class GamePlaybackTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    protocol::RegisterCustomObjects(Corvane::Client::Tarvic::Protocol::Registry());
  }
  GamePlayback playback_{"match", "link", "player"};
  // Declared after playback_, since members are built in declaration order and this constructor
  // registers handlers on it.
  Heard heard_{playback_};
};

// The response with flag 0 reaches no push handler, and the record with flag 7 is stepped over by
// its length although its three bytes are no packet. Only the two flag 1 records are heard, in
// recording order.
TEST_F(GamePlaybackTest, PlaysThePushesAndSkipsUnknownFlags) {
  Bytes recording;
  Append(recording, 0, 0,
         wire::PacketCodec().Encode(wire::OperationResponse{215, 0, std::nullopt, {{5, Value("UDT0")}}}));
  Append(recording, 7, 0, Bytes{1, 2, 3});
  Append(recording, 1, 0, Push(92, "GAM8"));
  Append(recording, 1, 0, Push(93, "GAM9"));
  playback_.HandleMatchData(recording);
  ASSERT_TRUE(heard_.WaitForStatuses(1));
  EXPECT_EQ(heard_.pushes, (std::vector<std::string>{"GAM8", "GAM9"}));
  EXPECT_EQ(heard_.statuses, std::vector<GamePlayback::Status>{GamePlayback::Status::Finish});
}

// GAM8 is heard within three seconds although its record carries a wait of 60000, so the wait
// follows the push and holds back GAM9. Stopping cuts that wait short and still reports a status.
TEST_F(GamePlaybackTest, AStopEndsALongWaitAndAReplayStartsFromTheTop) {
  Bytes recording;
  Append(recording, 1, 60000, Push(92, "GAM8"));
  Append(recording, 1, 0, Push(93, "GAM9"));
  auto started = std::chrono::steady_clock::now();
  playback_.HandleMatchData(recording);
  {
    std::unique_lock guard(heard_.lock);
    ASSERT_TRUE(heard_.changed.wait_for(guard, 3s, [&] { return heard_.pushes.size() == 1; }));
  }
  playback_.StopPlayBack();
  ASSERT_TRUE(heard_.WaitForStatuses(1));
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
  playback_.Replay();
  {
    std::unique_lock guard(heard_.lock);
    ASSERT_TRUE(heard_.changed.wait_for(guard, 3s, [&] { return heard_.pushes.size() == 2; }));
  }
  playback_.Replay();  // while one plays: no second thread, the queue just grows
  playback_.StopPlayBack();
  ASSERT_TRUE(heard_.WaitForStatuses(2));
  // The second entry is GAM8 again, not GAM9: a replay begins at the first record instead of
  // continuing where the stop left off.
  EXPECT_EQ(heard_.pushes, (std::vector<std::string>{"GAM8", "GAM8"}));
}

TEST_F(GamePlaybackTest, ItsOwnCallbackMayReplayItAndThenDestroyIt) {
  auto* playback = new GamePlayback("match", "link", "player");
  std::mutex lock;
  std::condition_variable changed;
  int pushes = 0, finishes = 0;
  bool destroyed = false;
  playback->AddPushHandler([&](const std::string&, const wire::Table&) {
    std::lock_guard guard(lock);
    ++pushes;
  });
  playback->AddStatusHandler([&](GamePlayback::Status) {
    int finished;
    {
      // The lock is released before Replay or delete is called. The push handler takes the same
      // mutex, which is not recursive, so holding it across a call that plays in this thread could
      // deadlock.
      std::lock_guard guard(lock);
      finished = ++finishes;
    }
    if (finished == 1) {
      playback->Replay();  // plays on in this same thread
      return;
    }
    delete playback;  // from the playing thread itself
    std::lock_guard guard(lock);
    destroyed = true;
    // Notifying with the lock held keeps the test from waking, returning and destroying the
    // condition variable while this call is still using it.
    changed.notify_all();
  });
  Bytes recording;
  Append(recording, 1, 0, Push(92, "GAM8"));
  playback->HandleMatchData(recording);
  std::unique_lock guard(lock);
  ASSERT_TRUE(changed.wait_for(guard, 3s, [&] { return destroyed; }));
  EXPECT_EQ(pushes, 2);
  EXPECT_EQ(finishes, 2);
}

TEST_F(GamePlaybackTest, AnEmptyRecordingFinishesAtOnce) {
  playback_.HandleMatchData({});
  ASSERT_TRUE(heard_.WaitForStatuses(1));
  EXPECT_EQ(heard_.statuses[0], GamePlayback::Status::Finish);
}

// Each bad recording starts with one good record, so the test also shows that no push is heard
// unless the whole recording reads.
TEST_F(GamePlaybackTest, ARecordThatDoesNotReadIsAnErrorAndNothingPlays) {
  Bytes good;
  Append(good, 1, 0, Push(92, "GAM8"));
  Bytes too_long = good;
  Append(too_long, 1, 0, Bytes{});
  // Offset 3 of the second record is the highest byte of its little-endian length, so the length
  // becomes 0x7F000000.
  too_long[good.size() + 3] = 0x7F;  // a length of about 2 GiB that the data cannot hold
  Bytes undecodable = good;
  // The framing is right here, but the event inside gives key 10 the value type 99, which the
  // codec does not know.
  Append(undecodable, 1, 0, Bytes{92, 0, 1, 10, 99});
  Bytes cut = good;
  // A single byte is left where a nine-byte header would have to stand.
  cut.push_back(1);
  // A record type whose decoder fails with an error of its own kind.
  constexpr std::uint8_t kBroken = 240;
  Corvane::Client::Tarvic::Protocol::TryRegisterType(
      {kBroken, "Test.Broken", [](wire::ByteView) -> Bytes { throw std::length_error("a broken decoder"); },
       [](wire::ByteView) { return std::string(); }});
  Bytes broken = good;
  Append(broken, 1, 0,
         wire::PacketCodec(Corvane::Client::Tarvic::Protocol::Registry())
             .Encode(wire::EventData{
                 92, {{1, Value(std::uint8_t{92})}, {10, Value(wire::Custom{kBroken, {1}})}}}));
  for (const Bytes* recording : {&too_long, &undecodable, &cut, &broken}) {
    GamePlayback playback("match", "link", "player");
    Heard heard(playback);
    testing_support::ExpectLoggedErrors errors(1, "does not read");
    playback.HandleMatchData(*recording);
    ASSERT_TRUE(heard.WaitForStatuses(1));
    EXPECT_EQ(heard.statuses[0], GamePlayback::Status::Error);
    EXPECT_TRUE(heard.pushes.empty());
    // The one pending table is the good record at the front.
    EXPECT_EQ(playback.Pending(), 1u) << "the tables read so far stay queued";
  }
}

// One playback asks for a page that exists and another for one that does not, so success and
// failure go through the same server and the same drain loop.
TEST_F(GamePlaybackTest, FetchesTheRecordingFromALink) {
  Bytes recording;
  Append(recording, 1, 0, Push(92, "GAM8"));
  httplib::Server web;
  web.set_keep_alive_max_count(1);  // so that stopping does not wait for idle connections
  web.Get("/match", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(recording.begin(), recording.end()), "application/octet-stream");
  });
  // The port is chosen by the system and bound on this thread, so it is known before a link is
  // built from it.
  int port = web.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { web.listen_after_bind(); });
  while (!web.is_running()) std::this_thread::sleep_for(1ms);
  playback_.ReadData("http://127.0.0.1:" + std::to_string(port) + "/match");
  GamePlayback missing("match", "link", "player");
  Heard missing_heard(missing);
  missing.ReadData("http://127.0.0.1:" + std::to_string(port) + "/nothing");
  auto end = std::chrono::steady_clock::now() + 5s;
  while ((heard_.StatusCount() == 0 || missing_heard.StatusCount() == 0) &&
         std::chrono::steady_clock::now() < end) {
    // Work posted to the main-thread queue runs only when someone drains it, and here that is the
    // test's thread. The five-second end keeps a lost reply from hanging the loop.
    engine::MainThreadQueue::Drain();
    std::this_thread::sleep_for(5ms);
  }
  web.stop();
  // The join comes before the first ASSERT, because a failed ASSERT returns from the test and
  // destroying a thread that is still joinable terminates the program.
  serving.join();
  ASSERT_TRUE(heard_.WaitForStatuses(1));
  EXPECT_EQ(heard_.pushes, std::vector<std::string>{"GAM8"});
  ASSERT_TRUE(missing_heard.WaitForStatuses(1));
  EXPECT_EQ(missing_heard.statuses[0], GamePlayback::Status::Error);
}

}  // namespace
