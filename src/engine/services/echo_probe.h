#pragma once
// One echo request to an IPv4 address and the time its reply took, as a
// network-quality meter measures. It is sent when the probe is made and
// checked without waiting. It uses the unprivileged ICMP socket; where the
// system refuses one, or the address does not answer, the probe never
// completes. Main thread only.
#include <chrono>
#include <string>

namespace engine {

class EchoProbe {
 public:
  // Sends the request to `address` ("1.1.1.1").
  explicit EchoProbe(const std::string& address);
  virtual ~EchoProbe();
  EchoProbe(const EchoProbe&) = delete;
  EchoProbe& operator=(const EchoProbe&) = delete;

  // True once the reply has come.
  virtual bool IsDone();
  // Milliseconds from the request to its reply; -1 until then.
  virtual int Time() const { return time_ms_; }

 protected:
  EchoProbe() = default;  // for stand-ins that send nothing

 private:
  int socket_ = -1;
  int time_ms_ = -1;
  std::chrono::steady_clock::time_point sent_;
};

}  // namespace engine
