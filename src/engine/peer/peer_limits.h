#pragma once
// The sizes and times every peer and host share.
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace engine {

struct PeerLimits {
  // ENet's own defaults allow 32 MiB a packet and 32 MiB of waiting data a
  // peer; a hostile sender could make us hold that much. These bound both.
  static constexpr std::size_t kEnetPacketBytes = 1024 * 1024;
  static constexpr std::size_t kEnetWaitingBytes = 4 * 1024 * 1024;
  // The largest message we send or accept, header and tag included. A larger
  // one that ENet still carries is logged and dropped; the link lives on.
  static constexpr std::size_t kMessageBytes = 256 * 1024;
  static constexpr std::size_t kChannels = 2;
  // Our own deadline for a connect, a key exchange and a disconnect: ENet
  // tests its time-outs only when it retransmits, which takes longer.
  static constexpr std::chrono::milliseconds kDeadline{5000};
  // A header byte: the low seven bits are the message kind, the top bit says
  // that the body is sealed.
  static constexpr std::uint8_t kSealedBit = 0x80;
  static constexpr std::uint8_t kKindMask = 0x7F;
  // Kind 0 is the key exchange, the peer's own; the layers above use 1 to 127.
  static constexpr std::uint8_t kKeyExchangeKind = 0;
};

}  // namespace engine
