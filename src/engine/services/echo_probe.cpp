#include "engine/services/echo_probe.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

#include "engine/services/log.h"

namespace engine {
namespace {

constexpr uint8_t kEchoRequest = 8, kEchoReply = 0;

}  // namespace

std::vector<uint8_t> EchoProbe::Request(uint16_t sequence) {
  // Type, code, checksum, identifier (the system fills it in for this kind of
  // socket), sequence, and a little payload.
  std::vector<uint8_t> packet{kEchoRequest,
                              0,
                              0,
                              0,
                              0,
                              0,
                              static_cast<uint8_t>(sequence >> 8),
                              static_cast<uint8_t>(sequence & 0xFF)};
  for (char c : std::string("quill-crest-probe")) packet.push_back(static_cast<uint8_t>(c));
  uint16_t sum = Checksum(packet);
  packet[2] = static_cast<uint8_t>(sum >> 8);
  packet[3] = static_cast<uint8_t>(sum & 0xFF);
  return packet;
}

uint16_t EchoProbe::Checksum(const std::vector<uint8_t>& bytes) {
  uint32_t sum = 0;
  for (size_t i = 0; i < bytes.size(); i += 2) {
    uint32_t word = static_cast<uint32_t>(bytes[i]) << 8;
    if (i + 1 < bytes.size()) word |= bytes[i + 1];
    sum += word;
  }
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<uint16_t>(~sum & 0xFFFF);
}

EchoProbe::EchoProbe(const std::string& address) {
  static std::atomic<uint16_t> next_sequence{1};
  sequence_ = next_sequence++;
  sockaddr_in target{};
  target.sin_family = AF_INET;
  if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) {
    Log::Warning("Probe", "'{}' is not an IPv4 address; the probe will not complete", address);
    return;
  }
  socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (socket_ < 0) {
    Log::Info("Probe", "echo sockets are not allowed here; the latency stays unknown");
    return;
  }
  auto packet = Request(sequence_);
  sent_ = std::chrono::steady_clock::now();
  if (::sendto(socket_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&target),
               sizeof target) < 0) {
    ::close(socket_);
    socket_ = -1;
  }
}

EchoProbe::~EchoProbe() {
  if (socket_ >= 0) ::close(socket_);
}

bool EchoProbe::IsDone() {
  if (latency_ms_ >= 0) return true;
  if (socket_ < 0) return false;
  uint8_t reply[256];
  for (;;) {
    ssize_t got = ::recv(socket_, reply, sizeof reply, MSG_DONTWAIT);
    if (got < 8) return false;
    // The echo socket hands over the message without the address header.
    uint16_t sequence = static_cast<uint16_t>(reply[6] << 8 | reply[7]);
    if (reply[0] != kEchoReply || sequence != sequence_) continue;
    auto elapsed = std::chrono::steady_clock::now() - sent_;
    latency_ms_ = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    ::close(socket_);
    socket_ = -1;
    return true;
  }
}

}  // namespace engine
