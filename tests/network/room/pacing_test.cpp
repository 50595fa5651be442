// The room layer's pacing: the acknowledgement step's rule, and how often the
// handler hands queued operations to the socket after a frame.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <vector>

#include "engine/scene/clock.h"
#include "framework/core/mono_instance.h"
#include "network/client/client_fixture.h"
#include "network/room/fallback_ack_thread.h"
#include "network/room/tarvic_handler.h"
#include "network/room/tarvic_network.h"

namespace {

using Network::FallbackAckThread;
using Network::TarvicHandler;
using Network::TarvicNetwork;

// A peer whose clocks the test sets and whose calls it counts; the
// acknowledgement thread may call it too.
class CountingPeer : public network_testing::ScriptedPeer {
 public:
  using ScriptedPeer::ScriptedPeer;
  void SendAcksOnly() override { ++acks; }
  std::int64_t ConnectionTime() const override { return connection_ms; }
  std::int64_t LastSendTime() const override { return last_send_ms; }
  bool SendOutgoingCommands() override {
    ++sends;
    return more_to_send;
  }
  std::atomic<int> acks{0};
  std::atomic<std::int64_t> connection_ms{0};
  std::atomic<std::int64_t> last_send_ms{0};
  int sends = 0;
  bool more_to_send = true;
};

TEST(FallbackAckThread, AcknowledgesOnlyWhenTheQueueIsOffOrTheLinkWasQuietOver200Ms) {
  struct Case {
    bool queue_running;
    std::int64_t connection_ms, last_send_ms;
    bool acks;
  };
  const Case cases[] = {
      {false, 5000, 5000, true},  // a stopped queue: always
      {true, 5000, 5000, false},  // just sent
      {true, 5000, 4800, false},  // 200 ms is not more than 200
      {true, 5000, 4799, true},  {true, 0, 0, false},
  };
  for (const Case& c : cases) {
    auto peer = std::make_shared<CountingPeer>(nullptr);
    peer->connection_ms = c.connection_ms;
    peer->last_send_ms = c.last_send_ms;
    FallbackAckThread thread([peer] { return peer; }, [&c] { return c.queue_running; });
    EXPECT_FALSE(thread.Step()) << "a thread that was not started does nothing";
    EXPECT_EQ(peer->acks, 0);
    thread.Start();
    EXPECT_TRUE(thread.Step());
    // The thread's own ticks follow the same rule, so only "some" or "none" is certain.
    EXPECT_EQ(peer->acks > 0, c.acks) << c.queue_running << " " << c.connection_ms << " " << c.last_send_ms;
    thread.Stop();
    EXPECT_FALSE(thread.Step());
  }
}

TEST(FallbackAckThread, WithoutAPeerItWaitsAndStopsAtOnce) {
  std::atomic<int> asked{0};
  FallbackAckThread thread(
      [&asked] {
        ++asked;
        return std::shared_ptr<Network::TarvicPeer>();
      },
      [] { return false; });
  thread.Start();
  EXPECT_TRUE(thread.Step());
  thread.Stop();
  thread.Start();  // a stop and a start at once: still one thread, joined at the end
  thread.Stop();
  EXPECT_GE(asked, 1);
}

class PacingTest : public network_testing::ClientFixture {
 protected:
  void SetUp() override {
    framework::MonoInstance::Instance();
    Network::TarvicClient::SetPeerFactory([this](Network::PeerListener* listener) {
      auto peer = std::make_shared<CountingPeer>(listener);
      peers.push_back(peer);
      counting_ = peer.get();
      return peer;
    });
    StartReady();
    TarvicHandler::SendAsap = true;
    TarvicNetwork::isMessageQueueRunning = true;
    TarvicNetwork::EnsureHandler();
  }
  void TearDown() override {
    TarvicNetwork::isMessageQueueRunning = true;
    TarvicHandler::StopFallbackSendAckThread();
    ClientFixture::TearDown();
  }
  // The whole milliseconds at which a frame of `step` seconds handed
  // something to the socket, over `seconds`.
  std::vector<std::int64_t> SendTimes(double seconds, double step) {
    std::vector<std::int64_t> times;
    for (double t = 0; t < seconds; t += step) {
      int before = counting_->sends;
      Frame(step);
      if (counting_->sends != before)
        times.push_back(static_cast<std::int64_t>(std::floor(engine::Clock::Current().RealTime() * 1000)));
    }
    return times;
  }
  CountingPeer* counting_ = nullptr;
};

TEST_F(PacingTest, SendsAtTheFirstFrameThenEvery30MsAndEvery100MsAForcedSend) {
  std::vector<std::int64_t> times = SendTimes(1.0, 0.01);
  ASSERT_FALSE(times.empty());
  EXPECT_EQ(counting_->sends, static_cast<int>(times.size()) * TarvicHandler::MaxDatagrams)
      << "each send hands over up to ten datagrams while more remain";
  // At 10 ms frames the 30 ms pace sends every 40 ms, and the forced send
  // every 92 to 100 ms comes in between: three sends in each 100 ms.
  EXPECT_NEAR(static_cast<double>(times.size()), 30.0, 1.0);
  for (size_t i = 1; i < times.size(); ++i) {
    std::int64_t gap = times[i] - times[i - 1];
    EXPECT_GE(gap, 19) << "at " << times[i];
    EXPECT_LE(gap, 41) << "at " << times[i];
  }
}

TEST_F(PacingTest, ASendStopsWhenNothingRemainsAndNothingGoesWhileTheQueueIsStopped) {
  counting_->more_to_send = false;
  Frame(0.01);
  EXPECT_EQ(counting_->sends, 1);
  counting_->more_to_send = true;
  TarvicNetwork::isMessageQueueRunning = false;
  TarvicHandler::SendAsap = true;
  Frames(20, 0.01);
  EXPECT_EQ(counting_->sends, 1);
}

}  // namespace
