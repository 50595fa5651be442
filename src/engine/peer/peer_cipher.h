#pragma once
// One side of a sealed link: a fresh key pair, the two session keys derived
// from the other side's public key (one for each direction), and the sealing
// of messages with a counter nonce. A sealed frame is the header byte, the
// eight-byte little-endian counter, then the ciphertext with its 16-byte tag;
// the header and the counter are authenticated too. Opening refuses a frame
// whose tag fails and a counter seen before (a window of 64 behind the
// highest), so that a recorded frame cannot be played again.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class PeerCipher {
 public:
  static constexpr std::size_t kPublicKeyBytes = 32;
  static constexpr std::size_t kOverheadBytes = 1 + 8 + 16;  // header, counter, tag

  PeerCipher();
  ~PeerCipher();
  PeerCipher(const PeerCipher&) = delete;
  PeerCipher& operator=(const PeerCipher&) = delete;

  const std::array<std::uint8_t, kPublicKeyBytes>& PublicKey() const { return public_key_; }
  // False for a key that the exchange refuses; the cipher then stays unready.
  bool DeriveAsClient(std::span<const std::uint8_t> server_key);
  bool DeriveAsServer(std::span<const std::uint8_t> client_key);
  bool IsReady() const { return ready_; }

  std::vector<std::uint8_t> Seal(std::uint8_t header, std::span<const std::uint8_t> plain);
  // The plain body, or nothing when the frame is short, forged or replayed.
  std::optional<std::vector<std::uint8_t>> Open(std::span<const std::uint8_t> frame);

 private:
  bool AcceptCounter(std::uint64_t counter);

  std::array<std::uint8_t, kPublicKeyBytes> public_key_{};
  std::array<std::uint8_t, 32> secret_key_{};
  std::array<std::uint8_t, 32> receive_key_{};
  std::array<std::uint8_t, 32> send_key_{};
  bool ready_ = false;
  std::uint64_t next_send_counter_ = 0;
  std::uint64_t highest_received_ = 0;
  std::uint64_t received_window_ = 0;  // bit i: highest_received_ - i was seen
  bool received_any_ = false;
};

}  // namespace engine
