#include "engine/services/echo_probe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(EchoProbe, AnAddressThatIsNotIPv4NeverCompletes) {
  for (const char* address : {"", "name.example", "::1", "256.1.1.1"}) {
    engine::EchoProbe probe(address);
    EXPECT_FALSE(probe.IsDone()) << address;
    EXPECT_EQ(probe.Time(), -1) << address;
  }
}

// Loopback answers where the system grants echo sockets; where it refuses
// them the probe stays open, as it would offline.
TEST(EchoProbe, LoopbackAnswersOrTheProbeStaysOpen) {
  engine::EchoProbe probe("127.0.0.1");
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  while (!probe.IsDone() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (probe.IsDone()) {
    EXPECT_GE(probe.Time(), 0);
    EXPECT_LT(probe.Time(), 500);
    EXPECT_TRUE(probe.IsDone()) << "a finished probe stays finished";
  } else {
    EXPECT_EQ(probe.Time(), -1);
  }
}

}  // namespace
