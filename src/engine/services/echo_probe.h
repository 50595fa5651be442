#pragma once
// A round trip to an address by an echo request, for the latency meter: it
// never blocks, and answers whether the reply has come and how long it took.
// It uses the system's unprivileged echo socket; where that is refused, the
// address is not an IPv4 address or the reply is lost, the probe simply never
// completes, so a meter never shows a latency that was not measured.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class EchoProbe {
 public:
  // Sends the request at once. `address` is dotted IPv4 ("10.0.0.1").
  explicit EchoProbe(const std::string& address);
  ~EchoProbe();
  EchoProbe(const EchoProbe&) = delete;
  EchoProbe& operator=(const EchoProbe&) = delete;

  // Whether the reply has come; looks for it without waiting.
  bool IsDone();
  // Milliseconds of the round trip once done; -1 before.
  int LatencyMs() const { return latency_ms_; }
  // Whether a request went out at all (false: refused or a bad address).
  bool Sent() const { return socket_ >= 0; }

  // An echo request of the given sequence number, its checksum filled in.
  static std::vector<uint8_t> Request(uint16_t sequence);
  // The ones'-complement sum of 16-bit words that the echo header carries.
  static uint16_t Checksum(const std::vector<uint8_t>& bytes);

 private:
  int socket_ = -1;
  uint16_t sequence_ = 0;
  int latency_ms_ = -1;
  std::chrono::steady_clock::time_point sent_;
};

}  // namespace engine
