#pragma once
// A bad link on loopback: a UDP relay between the game's clients and a
// server's port that holds every datagram back by a delay with jitter (so
// some arrive out of order) and drops a share of them, both ways, with a
// seeded chance so a run can be repeated. Each client address gets a socket
// of its own towards the server, so the server sees one peer per client.
#include <atomic>
#include <cstdint>
#include <thread>

namespace testing_support {

struct LinkFaults {
  int delay_ms = 150;
  int jitter_ms = 40;  // each datagram's delay is delay_ms ± jitter_ms
  double loss = 0.1;   // the share of datagrams dropped, each way
  std::uint32_t seed = 1;
};

class LossyRelay {
 public:
  // Forwards what reaches the returned Port() to 127.0.0.1:`target`.
  LossyRelay(std::uint16_t target, const LinkFaults& faults);
  ~LossyRelay();
  LossyRelay(const LossyRelay&) = delete;
  LossyRelay& operator=(const LossyRelay&) = delete;

  // The loopback port that clients send to (0: the relay could not bind).
  std::uint16_t Port() const { return port_; }
  // Datagrams passed on and dropped so far, both ways together.
  std::uint64_t Forwarded() const { return forwarded_; }
  std::uint64_t Dropped() const { return dropped_; }

 private:
  void Run(std::uint16_t target, LinkFaults faults);

  int listen_fd_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<std::uint64_t> forwarded_{0};
  std::atomic<std::uint64_t> dropped_{0};
  std::thread thread_;
};

}  // namespace testing_support
