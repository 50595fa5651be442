#include "engine/services/echo_probe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

using engine::EchoProbe;

TEST(EchoProbe, TheRequestCarriesItsSequenceAndAChecksumThatSumsToZero) {
  auto request = EchoProbe::Request(0x1234);
  EXPECT_EQ(request[0], 8);
  EXPECT_EQ(request[6], 0x12);
  EXPECT_EQ(request[7], 0x34);
  EXPECT_EQ(EchoProbe::Checksum(request), 0);  // a packet with its checksum sums to all ones
  // A known sum: words 0x0001 and 0xF203 give ~0xF204.
  EXPECT_EQ(EchoProbe::Checksum({0x00, 0x01, 0xF2, 0x03}), 0x0DFB);
}

TEST(EchoProbe, ABadAddressNeverCompletes) {
  EchoProbe probe("not an address");
  EXPECT_FALSE(probe.Sent());
  EXPECT_FALSE(probe.IsDone());
  EXPECT_EQ(probe.LatencyMs(), -1);
}

TEST(EchoProbe, TheLoopbackAnswersWhereEchoSocketsAreAllowed) {
  EchoProbe probe("127.0.0.1");
  if (!probe.Sent()) {
    // Refused by the system: the probe stays not done, never a made-up latency.
    EXPECT_FALSE(probe.IsDone());
    EXPECT_EQ(probe.LatencyMs(), -1);
    GTEST_SKIP() << "echo sockets are not allowed for this user";
  }
  for (int i = 0; i < 100 && !probe.IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(probe.IsDone());
  EXPECT_GE(probe.LatencyMs(), 0);
  EXPECT_LT(probe.LatencyMs(), 1000);
}
