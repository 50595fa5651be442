/*
 * Sends one ICMP echo request from the constructor and lets IsDone poll for its reply. The socket
 * doubles as the state: -1 means that nothing is awaited, either because sending failed or because
 * the reply has come, and a time of 0 or more tells the second case from the first.
 */
#include "engine/services/echo_probe.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/services/log.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "EchoProbe";
constexpr uint8_t kEchoRequest = 8;
constexpr uint8_t kEchoReply = 0;

}  // namespace

EchoProbe::EchoProbe(const std::string& address) : sent_(std::chrono::steady_clock::now()) {
  sockaddr_in target{};
  target.sin_family = AF_INET;
  if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) {
    Log::Warning(kTag, "'{}' is not an IPv4 address: the probe never completes", address);
    return;
  }
  // Non-blocking, so that the recv in IsDone returns at once when nothing has arrived.
  socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (socket_ < 0) {
    Log::Info(kTag, "no echo socket ({}): the probe never completes", std::strerror(errno));
    return;
  }
  // The system fills in the identifier and the checksum of a datagram echo.
  icmphdr request{};
  request.type = kEchoRequest;
  request.un.echo.sequence = htons(1);
  if (::sendto(socket_, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&target),
               sizeof target) < 0) {
    Log::Info(kTag, "the echo to {} was not sent ({}): the probe never completes", address,
              std::strerror(errno));
    ::close(socket_);
    socket_ = -1;
  }
}

EchoProbe::~EchoProbe() {
  if (socket_ >= 0) ::close(socket_);
}

bool EchoProbe::IsDone() {
  if (time_ms_ >= 0) return true;
  if (socket_ < 0) return false;
  std::array<unsigned char, 256> reply{};
  // Skips packets that are too short or of another type, until a reply turns up or recv has
  // nothing more.
  for (;;) {
    ssize_t got = ::recv(socket_, reply.data(), reply.size(), 0);
    if (got < 0) return false;  // nothing yet (or an error: still waiting, as offline)
    // A datagram ICMP socket on Linux delivers the message without its IP header, so byte 0 is the
    // ICMP type.
    if (static_cast<size_t>(got) >= sizeof(icmphdr) && reply[0] == kEchoReply) break;
  }
  auto elapsed = std::chrono::steady_clock::now() - sent_;
  // The clock stops at this call, not at the packet's arrival: a reply after 20 ms that is first
  // polled at 33 ms reads 33.
  time_ms_ = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  ::close(socket_);
  // Keeps the destructor from closing the descriptor a second time.
  socket_ = -1;
  return true;
}

}  // namespace engine
