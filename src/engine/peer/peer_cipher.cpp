/*
 * Derives a pair of session keys with libsodium and uses them to seal and open frames under
 * ChaCha20-Poly1305. One side must derive as client and the other as server, so that the send key
 * of each is the receive key of the other. Seal and Open work only after that, and they share the
 * frame layout and the Nonce helper. Open passes a frame's counter to AcceptCounter only once its
 * tag has been verified.
 */
#include "engine/peer/peer_cipher.h"

#include <sodium.h>

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t kCounterBytes = 8;
constexpr std::size_t kTagBytes = crypto_aead_chacha20poly1305_IETF_ABYTES;
// Equal to the number of bits in received_window_; a larger value would allow shifts past the
// width of the integer.
constexpr std::uint64_t kWindow = 64;

static_assert(PeerCipher::kOverheadBytes == 1 + kCounterBytes + kTagBytes);

void StartSodium() {
  // sodium_init returns 1 when the library was already running, so only a negative result is a
  // failure.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("the cipher library failed to start");
}

std::array<std::uint8_t, crypto_aead_chacha20poly1305_IETF_NPUBBYTES> Nonce(std::uint64_t counter) {
  std::array<std::uint8_t, crypto_aead_chacha20poly1305_IETF_NPUBBYTES> nonce{};
  // Lowest byte first: counter 258 gives 02 01 and then zeros. The bytes past the counter stay
  // zero on both sides.
  for (std::size_t i = 0; i < kCounterBytes; ++i) nonce[i] = static_cast<std::uint8_t>(counter >> (8 * i));
  return nonce;
}

}  // namespace

PeerCipher::PeerCipher() {
  StartSodium();
  crypto_kx_keypair(public_key_.data(), secret_key_.data());
}

PeerCipher::~PeerCipher() {
  sodium_memzero(secret_key_.data(), secret_key_.size());
  sodium_memzero(receive_key_.data(), receive_key_.size());
  sodium_memzero(send_key_.data(), send_key_.size());
}

bool PeerCipher::DeriveAsClient(std::span<const std::uint8_t> server_key) {
  if (ready_ || server_key.size() != kPublicKeyBytes) return false;
  ready_ = crypto_kx_client_session_keys(receive_key_.data(), send_key_.data(), public_key_.data(),
                                         secret_key_.data(), server_key.data()) == 0;
  return ready_;
}

bool PeerCipher::DeriveAsServer(std::span<const std::uint8_t> client_key) {
  if (ready_ || client_key.size() != kPublicKeyBytes) return false;
  ready_ = crypto_kx_server_session_keys(receive_key_.data(), send_key_.data(), public_key_.data(),
                                         secret_key_.data(), client_key.data()) == 0;
  return ready_;
}

std::vector<std::uint8_t> PeerCipher::Seal(std::uint8_t header, std::span<const std::uint8_t> plain) {
  if (!ready_) throw std::logic_error("sealing before the key exchange");
  // Each frame uses up a counter, as a nonce must not repeat under the same key.
  std::uint64_t counter = next_send_counter_++;
  std::vector<std::uint8_t> frame(1 + kCounterBytes + plain.size() + kTagBytes);
  frame[0] = header;
  auto nonce = Nonce(counter);
  std::memcpy(frame.data() + 1, nonce.data(), kCounterBytes);
  unsigned long long sealed_length = 0;
  crypto_aead_chacha20poly1305_ietf_encrypt(frame.data() + 1 + kCounterBytes, &sealed_length, plain.data(),
                                            plain.size(), frame.data(), 1 + kCounterBytes, nullptr,
                                            nonce.data(), send_key_.data());
  return frame;
}

std::optional<std::vector<std::uint8_t>> PeerCipher::Open(std::span<const std::uint8_t> frame) {
  if (!ready_ || frame.size() < kOverheadBytes) return std::nullopt;
  std::uint64_t counter = 0;
  for (std::size_t i = 0; i < kCounterBytes; ++i) counter |= std::uint64_t{frame[1 + i]} << (8 * i);
  auto nonce = Nonce(counter);
  std::vector<std::uint8_t> plain(frame.size() - kOverheadBytes);
  unsigned long long plain_length = 0;
  const std::uint8_t* sealed = frame.data() + 1 + kCounterBytes;
  std::size_t sealed_length = frame.size() - 1 - kCounterBytes;
  if (crypto_aead_chacha20poly1305_ietf_decrypt(plain.data(), &plain_length, nullptr, sealed, sealed_length,
                                                frame.data(), 1 + kCounterBytes, nonce.data(),
                                                receive_key_.data()) != 0) {
    return std::nullopt;
  }
  // Comes after the tag check, so a forged frame with a huge counter cannot move the window and
  // shut out genuine ones.
  if (!AcceptCounter(counter)) return std::nullopt;
  return plain;
}

bool PeerCipher::AcceptCounter(std::uint64_t counter) {
  if (!received_any_ || counter > highest_received_) {
    // With 10 as the highest, counter 13 shifts the window by 3 and sets bit 0. A jump of 64 or
    // more clears it instead, since shifting by the full width is undefined.
    std::uint64_t shift = received_any_ ? counter - highest_received_ : kWindow;
    received_window_ = shift >= kWindow ? 0 : received_window_ << shift;
    received_window_ |= 1;
    highest_received_ = counter;
    received_any_ = true;
    return true;
  }
  // With 13 as the highest, counter 11 is 2 behind and tests bit 2. At 64 or more behind there is
  // no bit left to tell a repeat, so the frame is refused.
  std::uint64_t behind = highest_received_ - counter;
  if (behind >= kWindow) return false;
  std::uint64_t bit = std::uint64_t{1} << behind;
  if (received_window_ & bit) return false;
  received_window_ |= bit;
  return true;
}

}  // namespace engine
