/*
 * Wraps engine::Peer: operations are encoded and sent through it, and its callbacks come back as
 * decoded responses, events and statuses for the PeerListener. Create hands out a handle separate
 * from the shared pointer that really owns the object, so releasing the handle can silence the
 * peer first and free it later. Service and DispatchIncomingCommands hold a strong reference while
 * callbacks may run. Traffic counts are kept under their own lock, while simple settings and
 * readings are forwarded to the engine peer.
 */
#include "network/client/enet_tarvic_peer.h"

#include "engine/services/log.h"
#include "network/client/peer_listener.h"
#include "network/wire/wire_error.h"

namespace Network {
namespace {

constexpr std::string_view kTag = "TarvicPeer";

}  // namespace

// Two counts are at work: core owns the object, while the returned handle has its own count and a
// deleter that holds core. self_ must be set from core, not from the handle, so that a lock taken
// during a callback still keeps the object alive after the handle is gone.
std::shared_ptr<TarvicPeer> EnetTarvicPeer::Create(PeerListener* listener, const wire::PacketCodec& codec) {
  std::shared_ptr<EnetTarvicPeer> core(new EnetTarvicPeer(listener, codec));
  core->self_ = core;
  // The owner's handle: when its last copy goes, the peer stops delivering,
  // while a delivery in progress keeps the object alive until it returns.
  return {core.get(), [core](TarvicPeer*) mutable {
            core->Retire();
            core.reset();
          }};
}

EnetTarvicPeer::EnetTarvicPeer(PeerListener* listener, const wire::PacketCodec& codec)
    : listener_(listener), codec_(codec), peer_(this) {}

// Clears the listener before detaching from the engine peer, so a message already on its way finds
// null in OnPeerMessage and is dropped.
void EnetTarvicPeer::Retire() {
  listener_ = nullptr;
  peer_.DropListener();
}

bool EnetTarvicPeer::Connect(std::string_view address, const std::optional<std::string>&) {
  return peer_.Connect(address);
}

void EnetTarvicPeer::Disconnect() { peer_.Disconnect(); }

void EnetTarvicPeer::Service() {
  // A callback may release the owner's last handle; this reference keeps the peer alive until the
  // call returns.
  auto keep = self_.lock();
  if (!sending_only_acks_) return peer_.Service();
  // Receives and delivers, and keeps our queue where it is.
  peer_.SendAcknowledgementsOnly();
  // Tests the listener again before each message, because a callback may have retired the peer.
  while (listener_.load() && peer_.DispatchIncoming()) {
  }
}

bool EnetTarvicPeer::DispatchIncomingCommands() {
  auto keep = self_.lock();
  return peer_.DispatchIncoming();
}

bool EnetTarvicPeer::SendOutgoingCommands() {
  if (sending_only_acks_) {
    peer_.SendAcknowledgementsOnly();
    // Queued operations stay where they are in this mode, and the result is false whatever is
    // waiting.
    return false;
  }
  return peer_.SendOutgoing();
}

void EnetTarvicPeer::SendAcksOnly() { peer_.SendAcknowledgementsOnly(); }

bool EnetTarvicPeer::OpCustom(std::uint8_t code, const wire::Table* parameters, bool reliable,
                              std::uint8_t channel, bool encrypt) {
  wire::Bytes body;
  try {
    body = codec_.Encode(wire::OperationRequest{code, parameters ? *parameters : wire::Table()});
  } catch (const wire::WireError& error) {
    engine::Log::Error(kTag, "operation {} cannot be encoded: {}", code, error.what());
    return false;
  }
  if (!peer_.Send(wire::PacketKind::Request, body, reliable, channel, encrypt)) return false;
  // Counted only once the engine peer has accepted it; the size is that of the encoded body.
  Count(true, body.size(), &GameLevelStats::operations);
  return true;
}

bool EnetTarvicPeer::EstablishEncryption() { return peer_.EstablishEncryption(); }
bool EnetTarvicPeer::IsEncryptionAvailable() const { return peer_.IsEncryptionAvailable(); }
void EnetTarvicPeer::SetDisconnectTimeout(int milliseconds) { peer_.SetDisconnectTimeout(milliseconds); }
void EnetTarvicPeer::SetPingInterval(int milliseconds) { peer_.SetPingInterval(milliseconds); }
int EnetTarvicPeer::RoundTripTime() const { return peer_.RoundTripTime(); }
std::int64_t EnetTarvicPeer::ConnectionTime() const { return peer_.ConnectionTime(); }
std::int64_t EnetTarvicPeer::LastSendTime() const { return peer_.LastSendTime(); }
std::int32_t EnetTarvicPeer::ServerTime() const { return peer_.ServerTime(); }
std::string EnetTarvicPeer::ServerAddress() const { return peer_.Address(); }
int EnetTarvicPeer::RoundTripTimeVariance() const { return peer_.RoundTripTimeVariance(); }
int EnetTarvicPeer::ResentReliableCommands() const { return peer_.ResentReliable(); }

void EnetTarvicPeer::SetTrafficStatsEnabled(bool enabled) {
  std::lock_guard guard(counts_lock_);
  // The clock restarts only when counting goes from off to on; the totals gathered before are
  // kept.
  if (enabled && !counts_.enabled) counts_.since = std::chrono::steady_clock::now();
  counts_.enabled = enabled;
}

bool EnetTarvicPeer::TrafficStatsEnabled() const {
  std::lock_guard guard(counts_lock_);
  return counts_.enabled;
}

void EnetTarvicPeer::TrafficStatsReset() {
  std::lock_guard guard(counts_lock_);
  // Every total returns to its initial value and since to the present moment, while counting stays
  // on or off as it was.
  counts_ = Counts{.enabled = counts_.enabled};
}

std::int64_t EnetTarvicPeer::TrafficStatsElapsedMs() const {
  std::lock_guard guard(counts_lock_);
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               counts_.since)
      .count();
}

TrafficStats EnetTarvicPeer::TrafficStatsIncoming() const {
  std::lock_guard guard(counts_lock_);
  return counts_.incoming;
}

TrafficStats EnetTarvicPeer::TrafficStatsOutgoing() const {
  std::lock_guard guard(counts_lock_);
  return counts_.outgoing;
}

GameLevelStats EnetTarvicPeer::TrafficStatsGameLevel() const {
  std::lock_guard guard(counts_lock_);
  return counts_.game;
}

// kind picks the per-type counter: a 40-byte response adds 1 to incoming.messages, 40 to
// incoming.bytes and 1 to game.responses.
void EnetTarvicPeer::Count(bool outgoing, std::size_t bytes, std::int64_t GameLevelStats::*kind) {
  std::lock_guard guard(counts_lock_);
  if (!counts_.enabled) return;
  TrafficStats& direction = outgoing ? counts_.outgoing : counts_.incoming;
  ++direction.messages;
  direction.bytes += static_cast<std::int64_t>(bytes);
  ++(counts_.game.*kind);
}

void EnetTarvicPeer::OnPeerStatus(int status) {
  if (PeerListener* listener = listener_.load()) listener->OnStatusChanged(status);
}

void EnetTarvicPeer::OnPeerMessage(std::uint8_t kind, std::span<const std::uint8_t> body, bool) {
  // Loaded once into a local, since Retire may clear listener_ between a test and a use.
  PeerListener* listener = listener_.load();
  if (!listener) return;
  if (kind != wire::PacketKind::Response && kind != wire::PacketKind::Event) {
    engine::Log::Error(kTag, "dropped a message of kind {} ({} bytes)", kind, body.size());
    return;
  }
  std::optional<wire::OperationResponse> response;
  std::optional<wire::EventData> event;
  try {
    if (kind == wire::PacketKind::Response) {
      response = codec_.DecodeResponse(body);
    } else {
      event = codec_.DecodeEvent(body);
    }
  } catch (const wire::WireError& error) {
    engine::Log::Error(kTag, "dropped a packet of kind {} ({} bytes) that does not decode: {}", kind,
                       body.size(), error.what());
    return;
  }
  // Counted before delivery, so a handler that reads the statistics finds this message included.
  Count(false, body.size(), response ? &GameLevelStats::responses : &GameLevelStats::events);
  // Outside the decoding's try: a handler's own errors are not the packet's.
  if (response) listener->OnOperationResponse(*response);
  if (event) listener->OnEvent(*event);
}

}  // namespace Network
