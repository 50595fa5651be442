/*
 * Passes UDP datagrams between clients and one server over loopback, delaying or dropping them on
 * a single background thread. What arrives on any socket goes through one step that either drops
 * it or queues it with a due time, and the top of the loop sends whatever has come due. The queue,
 * the maps and the random generator belong to that thread alone; the stop flag and the two
 * counters are shared and atomic. The listening socket is bound before the thread starts and
 * closed only after it is joined.
 */
#include "support/lossy_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <queue>
#include <random>
#include <vector>

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in Loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  return address;
}

int BoundSocket(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (fd < 0) return -1;
  sockaddr_in address = Loopback(port);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::uint64_t KeyOf(const sockaddr_in& address) {
  return (std::uint64_t{address.sin_addr.s_addr} << 16) | address.sin_port;
}

struct Pending {
  Clock::time_point due;
  std::uint64_t order;  // keeps datagrams of one due time in arrival order
  int fd;
  sockaddr_in to;
  std::vector<char> bytes;
  // Turned round for std::greater, which puts the earliest due datagram on top of the queue; with
  // equal due times, order 3 leaves before order 4.
  bool operator>(const Pending& other) const {
    return due != other.due ? due > other.due : order > other.order;
  }
};

}  // namespace

LossyRelay::LossyRelay(std::uint16_t target, const LinkFaults& faults) {
  // Port 0 lets the system pick a free port, which getsockname then reads back.
  listen_fd_ = BoundSocket(0);
  if (listen_fd_ < 0) return;
  sockaddr_in bound{};
  socklen_t length = sizeof(bound);
  ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&bound), &length);
  port_ = ntohs(bound.sin_port);
  // Both values are captured by copy, since `faults` refers to the caller's object, which may be
  // gone while the thread runs.
  thread_ = std::thread([this, target, faults] { Run(target, faults); });
}

LossyRelay::~LossyRelay() {
  // The loop waits at most 5 ms at a time, so the join is short; datagrams still queued are
  // discarded.
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  if (listen_fd_ >= 0) ::close(listen_fd_);
}

void LossyRelay::Run(std::uint16_t target, LinkFaults faults) {
  std::mt19937 chance(faults.seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> jitter(-faults.jitter_ms, faults.jitter_ms);
  const sockaddr_in server = Loopback(target);
  std::map<std::uint64_t, int> upstream;  // client address -> its socket towards the server
  std::map<int, sockaddr_in> client_of;   // that socket -> the client address
  std::priority_queue<Pending, std::vector<Pending>, std::greater<>> queue;
  std::uint64_t order = 0;
  std::vector<char> buffer(65536);

  auto hold = [&](int fd, const sockaddr_in& to, const char* bytes, std::size_t size) {
    if (unit(chance) < faults.loss) {
      ++dropped_;
      return;
    }
    // With 150 and 40 the delay falls between 110 and 190 ms; a jitter larger than the delay is
    // cut off at 0.
    const int delay = std::max(0, faults.delay_ms + jitter(chance));
    queue.push({Clock::now() + std::chrono::milliseconds(delay), order++, fd, to,
                std::vector<char>(bytes, bytes + size)});
  };

  while (!stopping_) {
    const auto now = Clock::now();
    while (!queue.empty() && queue.top().due <= now) {
      // A reference into the queue, so the pop must come after the send.
      const Pending& next = queue.top();
      ::sendto(next.fd, next.bytes.data(), next.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&next.to),
               sizeof(next.to));
      ++forwarded_;
      queue.pop();
    }
    std::vector<pollfd> watched{{listen_fd_, POLLIN, 0}};
    for (const auto& [fd, client] : client_of) watched.push_back({fd, POLLIN, 0});
    int wait_ms = 5;
    if (!queue.empty())
      wait_ms = static_cast<int>(std::clamp<std::int64_t>(
          std::chrono::duration_cast<std::chrono::milliseconds>(queue.top().due - Clock::now()).count(), 0,
          5));
    if (::poll(watched.data(), watched.size(), wait_ms) <= 0) continue;
    for (const pollfd& entry : watched) {
      if ((entry.revents & POLLIN) == 0) continue;
      sockaddr_in from{};
      socklen_t length = sizeof(from);
      const ssize_t size =
          ::recvfrom(entry.fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
      if (size < 0) continue;
      if (entry.fd == listen_fd_) {
        // The -1 only holds the place until a socket is bound. If that fails the entry is erased,
        // so the client's next datagram tries again.
        auto [found, added] = upstream.try_emplace(KeyOf(from), -1);
        if (added) {
          found->second = BoundSocket(0);
          if (found->second < 0) {
            upstream.erase(found);
            continue;
          }
          client_of[found->second] = from;
        }
        hold(found->second, server, buffer.data(), static_cast<std::size_t>(size));
      } else {
        // Replies leave through the listening socket, so the client sees them come from the port
        // it sent to.
        hold(listen_fd_, client_of[entry.fd], buffer.data(), static_cast<std::size_t>(size));
      }
    }
  }
  for (const auto& [fd, client] : client_of) ::close(fd);
}

}  // namespace testing_support
