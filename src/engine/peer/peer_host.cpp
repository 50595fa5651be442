/*
 * Accepts ENet connections and gives each an id, through which the listener and the callers refer
 * to it. Service pumps events: a connect fills both maps, a packet goes through HandleFrame to the
 * listener or to AnswerKeyExchange, and a disconnect empties the maps again. by_id_ leads from id
 * to ENet peer and connections_ from peer to its state, so the two must change together. Send
 * passes frames to ENet at once instead of queueing them. Nothing here takes a lock, so calls have
 * to be kept from overlapping by the caller.
 */
#include "engine/peer/peer_host.h"

#include <enet/enet.h>

#include <cerrno>
#include <cstring>

#include "engine/peer/enet_library.h"
#include "engine/peer/peer_cipher.h"
#include "engine/peer/peer_limits.h"
#include "engine/peer/peer_status.h"
#include "engine/services/log.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "PeerHost";
// Has to match the constant in the client's Peer, which checks this byte in the answer just as it
// is checked here in the request.
constexpr std::uint8_t kExchangeVersion = 1;

}  // namespace

struct PeerHost::Connection {
  ConnectionId id = 0;
  std::string address;
  std::unique_ptr<PeerCipher> cipher;
  // Set by Close while ENet still delivers what was sent. The entry stays in both maps until the
  // disconnect event arrives.
  bool closing = false;
};

PeerHost::PeerHost(Listener* listener, const std::string& bind_address, std::uint16_t port,
                   std::size_t max_connections)
    : listener_(listener), started_(std::chrono::steady_clock::now()) {
  EnetLibrary::Start();
  ENetAddress address{};
  address.port = port;
  if (enet_address_set_host(&address, bind_address.c_str()) != 0) {
    throw PeerHostError(fmt::format("cannot resolve the address {}", bind_address));
  }
  // ENet sets no reuse option, so a port in use fails here.
  errno = 0;
  host_ = enet_host_create(&address, max_connections, PeerLimits::kChannels, 0, 0);
  if (!host_) {
    int reason = errno;
    throw PeerHostError(fmt::format("cannot listen on {}:{}: {}", bind_address, port,
                                    reason ? std::strerror(reason) : "the socket could not be made"));
  }
  EnetLibrary::Limit(host_);
}

PeerHost::~PeerHost() {
  // enet_peer_disconnect_now raises no local event, so the listener gets no OnDisconnected for
  // connections that end here.
  for (auto& [peer, connection] : connections_) enet_peer_disconnect_now(peer, PeerCloseReason::Server);
  enet_host_flush(host_);
  enet_host_destroy(host_);
}

void PeerHost::Service(std::chrono::milliseconds wait) {
  ENetEvent event;
  auto timeout = static_cast<enet_uint32>(wait.count());
  for (;;) {
    int result = enet_host_service(host_, &event, timeout);
    // Only the first poll may wait. The later ones take what is already there, so the call returns
    // as soon as ENet runs out of events.
    timeout = 0;
    if (result < 0) {
      Log::Warning(kTag, "receiving failed");
      return;
    }
    if (result == 0) return;
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        auto connection = std::make_unique<Connection>();
        connection->id = next_id_++;
        connection->address = EnetLibrary::Describe(event.peer->address);
        // Copied out because the connection is moved into the map before the listener is told.
        ConnectionId id = connection->id;
        by_id_[id] = event.peer;
        connections_[event.peer] = std::move(connection);
        // Both maps are filled by now, so the listener can already Send to or Close this id from
        // inside the callback.
        if (listener_) listener_->OnConnected(id);
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        auto found = connections_.find(event.peer);
        if (found != connections_.end())
          HandleFrame(*found->second, {event.packet->data, event.packet->dataLength});
        enet_packet_destroy(event.packet);
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        auto found = connections_.find(event.peer);
        if (found == connections_.end()) break;
        ConnectionId id = found->second->id;
        // Removed before the callback, so a Send to this id from OnDisconnected returns false
        // instead of reaching a dead peer. The id was copied first, as erasing destroys the
        // connection.
        connections_.erase(found);
        by_id_.erase(id);
        // ENet gives data 0 for a time-out; a disconnect sent by the other side carries the value
        // it passed.
        if (listener_) listener_->OnDisconnected(id, event.data == 0);
        break;
      }
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
}

bool PeerHost::Send(ConnectionId id, std::uint8_t kind, std::span<const std::uint8_t> body, bool reliable,
                    std::uint8_t channel, bool seal) {
  auto found = by_id_.find(id);
  if (found == by_id_.end()) return false;
  // at() relies on both maps holding the same connections; an id without its entry in connections_
  // would throw.
  Connection& connection = *connections_.at(found->second);
  if (connection.closing) return false;
  if (kind == PeerLimits::kKeyExchangeKind || kind > PeerLimits::kKindMask ||
      channel >= PeerLimits::kChannels) {
    Log::Error(kTag, "refused to send kind {} on channel {}", kind, channel);
    return false;
  }
  // The same sum as in Peer::Send: 10 bytes of body count as 11 plain and 35 sealed, so both ends
  // apply the limit to the whole frame.
  std::size_t framed = 1 + body.size() + (seal ? PeerCipher::kOverheadBytes - 1 : 0);
  if (framed > PeerLimits::kMessageBytes) {
    Log::Error(kTag, "refused to send a message of {} bytes (at most {})", framed, PeerLimits::kMessageBytes);
    return false;
  }
  std::vector<std::uint8_t> frame;
  if (seal) {
    if (!connection.cipher || !connection.cipher->IsReady()) {
      Log::Error(kTag, "refused to send kind {} sealed before the key exchange", kind);
      return false;
    }
    frame = connection.cipher->Seal(static_cast<std::uint8_t>(kind | PeerLimits::kSealedBit), body);
  } else {
    frame.reserve(1 + body.size());
    frame.push_back(kind);
    frame.insert(frame.end(), body.begin(), body.end());
  }
  // ENet copies the bytes into the packet, so the local frame may go away on return even if the
  // packet is sent again later.
  ENetPacket* packet =
      enet_packet_create(frame.data(), frame.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  // A failed send leaves the packet with us, and it must be destroyed here or it leaks.
  if (!packet || enet_peer_send(found->second, channel, packet) < 0) {
    if (packet) enet_packet_destroy(packet);
    Log::Warning(kTag, "sending to {} failed", connection.address);
    return false;
  }
  enet_host_flush(host_);
  return true;
}

void PeerHost::Close(ConnectionId id, std::uint32_t reason) {
  auto found = by_id_.find(id);
  if (found == by_id_.end()) return;
  Connection& connection = *connections_.at(found->second);
  if (connection.closing) return;
  // Makes Send refuse this id from now on and turns a second Close into a no-op, so the first
  // reason stands.
  connection.closing = true;
  // Later, so that what was sent before still arrives.
  enet_peer_disconnect_later(found->second, reason);
  enet_host_flush(host_);
}

bool PeerHost::IsSealed(ConnectionId id) const {
  auto found = by_id_.find(id);
  if (found == by_id_.end()) return false;
  const Connection& connection = *connections_.at(found->second);
  return connection.cipher && connection.cipher->IsReady();
}

std::uint16_t PeerHost::Port() const {
  ENetAddress bound{};
  // Asks the socket, since a host bound to port 0 gets a port chosen by the system. The host's own
  // record serves when the query fails.
  if (enet_socket_get_address(host_->socket, &bound) != 0) return host_->address.port;
  return bound.port;
}

// Milliseconds since this host was built, cut to 32 bits: the value turns negative after 2^31 ms,
// about 24.8 days. AnswerKeyExchange sends it as the base of the client's ServerTime.
std::int32_t PeerHost::Time() const {
  return static_cast<std::int32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_)
          .count());
}

void PeerHost::HandleFrame(Connection& connection, std::span<const std::uint8_t> frame) {
  if (frame.empty()) return;
  if (frame.size() > PeerLimits::kMessageBytes) {
    Log::Error(kTag, "dropped a message of {} bytes from {} (at most {})", frame.size(), connection.address,
               PeerLimits::kMessageBytes);
    return;
  }
  std::uint8_t header = frame[0];
  std::uint8_t kind = header & PeerLimits::kKindMask;
  if (kind == PeerLimits::kKeyExchangeKind) {
    if (header & PeerLimits::kSealedBit) {
      Log::Error(kTag, "dropped a sealed key exchange from {}", connection.address);
      return;
    }
    AnswerKeyExchange(connection, frame.subspan(1));
    return;
  }
  // After Close the listener gets no more messages from this connection, though packets may still
  // arrive until the disconnect completes.
  if (connection.closing) return;
  if (header & PeerLimits::kSealedBit) {
    auto body =
        connection.cipher && connection.cipher->IsReady() ? connection.cipher->Open(frame) : std::nullopt;
    if (!body) {
      Log::Error(kTag, "dropped a sealed message of kind {} from {} that does not open", kind,
                 connection.address);
      return;
    }
    // The body is a local buffer here and part of the ENet packet in the plain case below; either
    // is gone soon after the callback, so a listener must copy what it keeps.
    if (listener_) listener_->OnMessage(connection.id, kind, *body, true);
    return;
  }
  if (listener_) listener_->OnMessage(connection.id, kind, frame.subspan(1), false);
}

void PeerHost::AnswerKeyExchange(Connection& connection, std::span<const std::uint8_t> body) {
  // One exchange for each connection: a new cipher would replace keys the client already seals
  // with. A refused request leaves this empty and so does not count.
  if (connection.cipher) {
    Log::Error(kTag, "dropped a second key exchange from {}", connection.address);
    return;
  }
  bool well_formed = body.size() == 1 + PeerCipher::kPublicKeyBytes && body[0] == kExchangeVersion;
  auto cipher = std::make_unique<PeerCipher>();
  // The length test comes first, so subspan is never taken from an empty body. Derivation itself
  // fails for a public key that libsodium rejects.
  if (!well_formed || !cipher->DeriveAsServer(body.subspan(1))) {
    // No answer: the client's deadline ends its attempt, which never goes on in plain text.
    Log::Error(kTag, "refused a malformed key exchange from {}", connection.address);
    return;
  }
  std::vector<std::uint8_t> answer{PeerLimits::kKeyExchangeKind, kExchangeVersion};
  answer.insert(answer.end(), cipher->PublicKey().begin(), cipher->PublicKey().end());
  auto now = static_cast<std::uint32_t>(Time());
  // Highest byte first, as the client reads it: 1234 is sent as 00 00 04 D2.
  for (int shift = 24; shift >= 0; shift -= 8) answer.push_back(static_cast<std::uint8_t>(now >> shift));
  // Moved only after the public key was copied into the answer, as the local pointer is null from
  // here on. IsSealed now returns true for this connection.
  connection.cipher = std::move(cipher);
  ENetPacket* packet = enet_packet_create(answer.data(), answer.size(), ENET_PACKET_FLAG_RELIABLE);
  auto found = by_id_.find(connection.id);
  if (!packet || enet_peer_send(found->second, 0, packet) < 0) {
    if (packet) enet_packet_destroy(packet);
    Log::Warning(kTag, "answering the key exchange of {} failed", connection.address);
    return;
  }
  enet_host_flush(host_);
}

}  // namespace engine
