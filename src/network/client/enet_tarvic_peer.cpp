#include "network/client/enet_tarvic_peer.h"

#include "engine/services/log.h"
#include "network/client/peer_listener.h"
#include "network/wire/wire_error.h"

namespace Network {
namespace {

constexpr std::string_view kTag = "TarvicPeer";

}  // namespace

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

void EnetTarvicPeer::Retire() {
  listener_ = nullptr;
  peer_.DropListener();
}

bool EnetTarvicPeer::Connect(std::string_view address, const std::optional<std::string>&) {
  return peer_.Connect(address);
}

void EnetTarvicPeer::Disconnect() { peer_.Disconnect(); }

void EnetTarvicPeer::Service() {
  auto keep = self_.lock();
  peer_.Service();
}

bool EnetTarvicPeer::DispatchIncomingCommands() {
  auto keep = self_.lock();
  return peer_.DispatchIncoming();
}

bool EnetTarvicPeer::SendOutgoingCommands() { return peer_.SendOutgoing(); }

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
  return peer_.Send(wire::PacketKind::Request, body, reliable, channel, encrypt);
}

bool EnetTarvicPeer::EstablishEncryption() { return peer_.EstablishEncryption(); }
bool EnetTarvicPeer::IsEncryptionAvailable() const { return peer_.IsEncryptionAvailable(); }
void EnetTarvicPeer::SetDisconnectTimeout(int milliseconds) { peer_.SetDisconnectTimeout(milliseconds); }
void EnetTarvicPeer::SetPingInterval(int milliseconds) { peer_.SetPingInterval(milliseconds); }
int EnetTarvicPeer::RoundTripTime() const { return peer_.RoundTripTime(); }
std::int64_t EnetTarvicPeer::ConnectionTime() const { return peer_.ConnectionTime(); }
std::int64_t EnetTarvicPeer::LastSendTime() const { return peer_.LastSendTime(); }
std::int32_t EnetTarvicPeer::ServerTime() const { return peer_.ServerTime(); }

void EnetTarvicPeer::OnPeerStatus(int status) {
  if (PeerListener* listener = listener_.load()) listener->OnStatusChanged(status);
}

void EnetTarvicPeer::OnPeerMessage(std::uint8_t kind, std::span<const std::uint8_t> body, bool) {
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
  // Outside the decoding's try: a handler's own errors are not the packet's.
  if (response) listener->OnOperationResponse(*response);
  if (event) listener->OnEvent(*event);
}

}  // namespace Network
