/*
 * Turns ENet events into one queue of statuses and messages, and hands these to a listener.
 * Receive runs under the lock, passes each packet to HandleFrame and checks the deadline once ENet
 * has no more events. Failures of the link or of the key exchange go through Close, which queues a
 * status behind whatever was received before it. DispatchIncoming takes one item out under the
 * lock and delivers it after the lock is released. In the other direction, Send only frames and
 * queues, and SendQueued is the one place where frames pass to ENet.
 */
#include "engine/peer/peer.h"

#include <enet/enet.h>

#include <charconv>

#include "engine/peer/enet_library.h"
#include "engine/peer/peer_cipher.h"
#include "engine/peer/peer_limits.h"
#include "engine/peer/peer_status.h"
#include "engine/services/log.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Peer";
// PeerHost compares this with a constant of its own. On a mismatch it sends no answer and the
// attempt ends at the deadline, so the two must change together.
constexpr std::uint8_t kExchangeVersion = 1;
// Packets handed to ENet by one SendOutgoing call.
constexpr std::size_t kPacketsPerSend = 16;

std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

Peer::Peer(Listener* listener) : listener_(listener), deadline_length_(PeerLimits::kDeadline) {
  EnetLibrary::Start();
}

Peer::~Peer() {
  std::lock_guard guard(lock_);
  if (peer_ && (state_ == State::Connected || state_ == State::Disconnecting)) {
    enet_peer_disconnect_now(peer_, PeerCloseReason::ClientLeft);
    enet_host_flush(host_);
  }
  if (host_) enet_host_destroy(host_);
}

bool Peer::Connect(std::string_view address) {
  std::lock_guard guard(lock_);
  if (state_ != State::Fresh) return false;
  // The last colon splits the text: "play:5055" gives host "play" and port 5055. "play:50x" is
  // refused because parsing stops before the end of the text, and ":5055" because the host is
  // empty.
  std::size_t colon = address.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string host_name(address.substr(0, colon));
  std::string_view port_text = address.substr(colon + 1);
  unsigned port = 0;
  auto [end, error] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
  if (error != std::errc() || end != port_text.data() + port_text.size() || port == 0 || port > 65535) {
    return false;
  }
  address_ = std::string(address);
  started_ms_ = SteadyMs();
  last_send_ms_ = 0;
  state_ = State::Connecting;
  deadline_ = Clock::now() + deadline_length_;

  ENetAddress target{};
  target.port = static_cast<enet_uint16>(port);
  if (enet_address_set_host(&target, host_name.c_str()) != 0) {
    Log::Warning(kTag, "cannot resolve {}", host_name);
    Close(PeerStatus::ExceptionOnConnect);
    return true;
  }
  host_ = enet_host_create(nullptr, 1, PeerLimits::kChannels, 0, 0);
  if (!host_) {
    Log::Warning(kTag, "cannot make a socket for {}", address_);
    Close(PeerStatus::ExceptionOnConnect);
    return true;
  }
  EnetLibrary::Limit(host_);
  peer_ = enet_host_connect(host_, &target, PeerLimits::kChannels, 0);
  if (!peer_) {
    Close(PeerStatus::ExceptionOnConnect);
    return true;
  }
  auto timeout = static_cast<enet_uint32>(deadline_length_.count());
  // Zero keeps ENet's default retry limit. With minimum and maximum equal, the link times out
  // after this one length of unacknowledged reliable traffic, however many retries were made.
  enet_peer_timeout(peer_, 0, timeout, timeout);
  return true;
}

void Peer::Disconnect() {
  std::lock_guard guard(lock_);
  switch (state_) {
    case State::Connected:
      while (SendQueued(outgoing_.size())) {
      }
      enet_peer_disconnect_later(peer_, PeerCloseReason::ClientLeft);
      enet_host_flush(host_);
      state_ = State::Disconnecting;
      deadline_ = Clock::now() + deadline_length_;
      break;
    case State::Connecting:
      // ENet reports nothing for a connect that is called off.
      if (peer_) enet_peer_reset(peer_);
      // Cleared before Close, which would otherwise send a disconnect on the peer that was just
      // reset.
      peer_ = nullptr;
      Close(PeerStatus::Disconnect);
      break;
    case State::Fresh:
    case State::Disconnecting:
    case State::Closed: break;
  }
}

void Peer::Service() {
  {
    std::lock_guard guard(lock_);
    // The budget is the whole queue, so one successful pass empties it and ends the loop. A failed
    // send ends it as well, since SendQueued returns false after Close.
    while (SendQueued(outgoing_.size())) {
    }
    Receive();
  }
  while (DispatchIncoming()) {
    // This reads the peer after a callback has returned, so a listener that drops the peer must
    // keep the object alive until Service is done.
    if (!listener_) return;
  }
}

bool Peer::DispatchIncoming() {
  Item item;
  {
    std::lock_guard guard(lock_);
    // One Receive may queue many items; ENet is not polled again until they are used up, which
    // keeps them in order of arrival.
    if (incoming_.empty()) Receive();
    if (incoming_.empty()) return false;
    item = std::move(incoming_.front());
    incoming_.pop_front();
  }
  // The mutex is not recursive: a listener that calls Send or Disconnect from its callback would
  // block on itself if the lock were still held.
  Deliver(std::move(item));
  return true;
}

bool Peer::SendOutgoing() {
  std::lock_guard guard(lock_);
  return SendQueued(kPacketsPerSend);
}

void Peer::SendAcknowledgementsOnly() {
  std::lock_guard guard(lock_);
  if (!host_ || state_ == State::Closed) return;
  // Receives too, which is what acknowledges; events stay queued in ENet.
  if (enet_host_service(host_, nullptr, 0) < 0) Log::Warning(kTag, "acknowledgement send failed");
}

bool Peer::Send(std::uint8_t kind, std::span<const std::uint8_t> body, bool reliable, std::uint8_t channel,
                bool seal) {
  std::lock_guard guard(lock_);
  if (state_ != State::Connected) return false;
  if (kind == PeerLimits::kKeyExchangeKind || kind > PeerLimits::kKindMask ||
      channel >= PeerLimits::kChannels) {
    Log::Error(kTag, "refused to send kind {} on channel {}", kind, channel);
    return false;
  }
  // Size on the wire: a body of 10 bytes makes 1 + 10 = 11 plain, or 1 + 10 + 24 = 35 sealed.
  // kOverheadBytes already counts the header byte, hence the minus one.
  std::size_t framed = 1 + body.size() + (seal ? PeerCipher::kOverheadBytes - 1 : 0);
  if (framed > PeerLimits::kMessageBytes) {
    Log::Error(kTag, "refused to send a message of {} bytes (at most {})", framed, PeerLimits::kMessageBytes);
    return false;
  }
  Outgoing out{{}, reliable, channel};
  if (seal) {
    if (!sealed_ready_) {
      Log::Error(kTag, "refused to send kind {} sealed before the key exchange", kind);
      return false;
    }
    // Sealing takes the next counter now, not when the frame is sent. The queue is first in, first
    // out, so counters reach ENet in rising order.
    out.frame = cipher_->Seal(static_cast<std::uint8_t>(kind | PeerLimits::kSealedBit), body);
  } else {
    out.frame.reserve(1 + body.size());
    out.frame.push_back(kind);
    out.frame.insert(out.frame.end(), body.begin(), body.end());
  }
  outgoing_.push_back(std::move(out));
  return true;
}

bool Peer::EstablishEncryption() {
  std::lock_guard guard(lock_);
  if (state_ != State::Connected || exchange_started_) return false;
  // Stays set for the life of the peer. HandleKeyExchange relies on it as proof that cipher_
  // exists.
  exchange_started_ = true;
  cipher_ = std::make_unique<PeerCipher>();
  Outgoing hello{{PeerLimits::kKeyExchangeKind, kExchangeVersion}, true, 0};
  const auto& key = cipher_->PublicKey();
  hello.frame.insert(hello.frame.end(), key.begin(), key.end());
  outgoing_.push_back(std::move(hello));
  // Receive cleared the connect deadline on entering Connected, so a deadline that passes in that
  // state can only belong to the key exchange.
  deadline_ = Clock::now() + deadline_length_;
  return true;
}

bool Peer::IsEncryptionAvailable() const { return sealed_ready_; }

void Peer::SetDisconnectTimeout(int milliseconds) {
  std::lock_guard guard(lock_);
  // A deadline that is already running keeps its old end; the new length counts from the next one
  // set. ENet's own limits change at once if there is a peer.
  deadline_length_ = std::chrono::milliseconds(milliseconds);
  auto timeout = static_cast<enet_uint32>(milliseconds);
  if (peer_) enet_peer_timeout(peer_, 0, timeout, timeout);
}

void Peer::SetPingInterval(int milliseconds) {
  std::lock_guard guard(lock_);
  if (peer_) enet_peer_ping_interval(peer_, static_cast<enet_uint32>(milliseconds));
}

int Peer::RoundTripTime() const {
  std::lock_guard guard(lock_);
  // ENet starts the estimate at 500 ms before anything was measured.
  if (!peer_ || state_ != State::Connected) return 0;
  return static_cast<int>(peer_->roundTripTime);
}

std::string Peer::Address() const {
  std::lock_guard guard(lock_);
  return address_;
}

int Peer::RoundTripTimeVariance() const {
  std::lock_guard guard(lock_);
  if (!peer_ || state_ != State::Connected) return 0;
  return static_cast<int>(peer_->roundTripTimeVariance);
}

int Peer::ResentReliable() const {
  std::lock_guard guard(lock_);
  if (!peer_ || state_ != State::Connected) return 0;
  return static_cast<int>(peer_->packetsLost);
}

std::int64_t Peer::ConnectionTime() const {
  std::int64_t started = started_ms_.load();
  return started == 0 ? 0 : SteadyMs() - started;
}

std::int32_t Peer::ServerTime() const {
  if (!sealed_ready_) return 0;
  return static_cast<std::int32_t>(SteadyMs() + server_offset_ms_.load());
}

void Peer::Receive() {
  if (!host_ || state_ == State::Closed) return;
  ENetEvent event;
  for (;;) {
    // A zero wait, because the lock is held here and other threads may want the timing getters.
    int result = enet_host_service(host_, &event, 0);
    if (result < 0) {
      Log::Warning(kTag, "receiving from {} failed", address_);
      Close(PeerStatus::ExceptionOnReceive);
      return;
    }
    if (result == 0) break;
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        if (state_ == State::Connecting) {
          state_ = State::Connected;
          deadline_.reset();
          incoming_.push_back({PeerStatus::Connect});
        }
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        // The span points into the packet, which is destroyed next, so HandleFrame has to copy
        // whatever it queues.
        HandleFrame({event.packet->data, event.packet->dataLength});
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT: {
        // ENet has already reset this peer; with the pointer cleared, Close does not try to
        // disconnect it again.
        peer_ = nullptr;
        int status = PeerStatus::TimeoutDisconnect;
        // A disconnect we asked for is reported as such whatever data came with it. Otherwise a
        // code within the server's range is passed on unchanged, and the rest counts as a
        // time-out.
        if (state_ == State::Disconnecting) {
          status = PeerStatus::Disconnect;
        } else if (event.data >= PeerCloseReason::Server && event.data <= PeerCloseReason::ServerLogic) {
          status = static_cast<int>(event.data);
        }
        Close(status);
        return;
      }
      case ENET_EVENT_TYPE_NONE: break;
    }
    // A failed key exchange closes the peer inside HandleFrame. Going on would queue further items
    // behind the final status.
    if (state_ == State::Closed) return;
  }
  CheckDeadlines();
}

void Peer::CheckDeadlines() {
  if (!deadline_ || Clock::now() < *deadline_) return;
  switch (state_) {
    case State::Connecting:
      Log::Warning(kTag, "no answer from {} in time", address_);
      Close(PeerStatus::TimeoutDisconnect);
      break;
    case State::Connected:
      Log::Warning(kTag, "the key exchange with {} did not finish in time", address_);
      Close(PeerStatus::ExceptionOnConnect);
      break;
    case State::Disconnecting: Close(PeerStatus::Disconnect); break;
    case State::Fresh:
    case State::Closed: break;
  }
}

void Peer::HandleFrame(std::span<const std::uint8_t> frame) {
  if (frame.empty()) return;
  if (frame.size() > PeerLimits::kMessageBytes) {
    Log::Error(kTag, "dropped a message of {} bytes from {} (at most {})", frame.size(), address_,
               PeerLimits::kMessageBytes);
    return;
  }
  std::uint8_t header = frame[0];
  std::uint8_t kind = header & PeerLimits::kKindMask;
  if (kind == PeerLimits::kKeyExchangeKind) {
    if (header & PeerLimits::kSealedBit) {
      Log::Error(kTag, "dropped a sealed key exchange from {}", address_);
      return;
    }
    HandleKeyExchange(frame.subspan(1));
    return;
  }
  if (header & PeerLimits::kSealedBit) {
    auto body = sealed_ready_ ? cipher_->Open(frame) : std::nullopt;
    if (!body) {
      Log::Error(kTag, "dropped a sealed message of kind {} from {} that does not open", kind, address_);
      return;
    }
    incoming_.push_back({0, kind, std::move(*body), true});
    return;
  }
  incoming_.push_back({0, kind, {frame.begin() + 1, frame.end()}, false});
}

void Peer::HandleKeyExchange(std::span<const std::uint8_t> body) {
  // The first test guarantees that cipher_ is set for the derivation below; the second keeps a
  // repeated answer from disturbing keys in use.
  if (!exchange_started_ || sealed_ready_) {
    Log::Error(kTag, "dropped a key exchange from {} that was not asked for", address_);
    return;
  }
  // version, the server's public key, the server's clock (int32 big-endian, ms)
  bool well_formed = body.size() == 1 + PeerCipher::kPublicKeyBytes + 4 && body[0] == kExchangeVersion;
  // The length test must come first, as subspan and the clock bytes below rely on all 1 + 32 + 4 =
  // 37 bytes being there.
  if (!well_formed || !cipher_->DeriveAsClient(body.subspan(1, PeerCipher::kPublicKeyBytes))) {
    Log::Error(kTag, "the key exchange with {} failed", address_);
    Close(PeerStatus::ExceptionOnConnect);
    return;
  }
  std::size_t at = 1 + PeerCipher::kPublicKeyBytes;
  // Each byte is widened to unsigned before shifting, so the top one can reach bit 31 without
  // signed overflow. Bytes 00 00 04 D2 give 1234.
  auto server_ms =
      static_cast<std::int32_t>(std::uint32_t{body[at]} << 24 | std::uint32_t{body[at + 1]} << 16 |
                                std::uint32_t{body[at + 2]} << 8 | std::uint32_t{body[at + 3]});
  // Half the round trip stands for the answer's travel time. With a server clock of 1000, a local
  // clock of 5000 and a round trip of 60, the offset is 1000 - 5000 + 30 = -3970, so ServerTime at
  // local 5100 gives 1130.
  server_offset_ms_ =
      std::int64_t{server_ms} - SteadyMs() + static_cast<std::int64_t>(peer_ ? peer_->roundTripTime / 2 : 0);
  // Set after the offset: ServerTime takes no lock, and once it sees this flag it must also find
  // the offset in place.
  sealed_ready_ = true;
  deadline_.reset();
  incoming_.push_back({PeerStatus::EncryptionEstablished});
}

bool Peer::SendQueued(std::size_t budget) {
  if (state_ != State::Connected && state_ != State::Disconnecting) {
    outgoing_.clear();
    return false;
  }
  bool sent = false;
  for (; budget > 0 && !outgoing_.empty(); --budget) {
    Outgoing& out = outgoing_.front();
    ENetPacket* packet =
        enet_packet_create(out.frame.data(), out.frame.size(), out.reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet owns the packet only once enet_peer_send succeeds; after a failure it is still ours to
    // destroy.
    if (!packet || enet_peer_send(peer_, out.channel, packet) < 0) {
      if (packet) enet_packet_destroy(packet);
      Log::Warning(kTag, "sending to {} failed", address_);
      outgoing_.clear();
      Close(PeerStatus::SendError);
      return false;
    }
    outgoing_.pop_front();
    sent = true;
  }
  if (sent) {
    last_send_ms_ = ConnectionTime();
    enet_host_flush(host_);
  }
  return !outgoing_.empty();
}

// Queues a status on each call, so callers must not come here once the state is Closed. Items
// received earlier stay queued and are delivered first. The host is kept until the destructor,
// while sealed_ready_ drops, which also returns ServerTime to 0.
void Peer::Close(int status) {
  if (peer_) {
    enet_peer_disconnect_now(peer_, PeerCloseReason::ClientLeft);
    enet_host_flush(host_);
    peer_ = nullptr;
  }
  state_ = State::Closed;
  deadline_.reset();
  sealed_ready_ = false;
  outgoing_.clear();
  incoming_.push_back({status});
}

bool Peer::Deliver(Item item) {
  // Loaded once into a local, so that a DropListener on another thread cannot turn the pointer
  // null between the test and the call.
  Listener* listener = listener_.load();
  if (!listener) return false;
  if (item.status != 0) {
    listener->OnPeerStatus(item.status);
  } else {
    listener->OnPeerMessage(item.kind, item.body, item.sealed);
  }
  return listener_ != nullptr;
}

}  // namespace engine
