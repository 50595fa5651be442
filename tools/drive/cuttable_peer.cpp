#include "cuttable_peer.h"

#include <algorithm>
#include <vector>

#include "engine/peer/peer_status.h"
#include "lying_listener.h"
#include "network/client/enet_tarvic_peer.h"
#include "network/client/peer_listener.h"
#include "network/client/tarvic_client.h"
#include "network/wire/table.h"

namespace drive {
namespace {

// The live peers (main thread only) and the connections cut so far. Both
// outlive every static: the network client's peer is destroyed at exit,
// after a static list of ours would be.
std::vector<CuttablePeer*>& Live() {
  static auto* live = new std::vector<CuttablePeer*>;
  return *live;
}

// A cut connection with the listener it reports to, which must outlive it.
struct CutLink {
  std::shared_ptr<Network::TarvicPeer> peer;
  std::shared_ptr<LyingListener> liar;
};

std::vector<CutLink>& CutLinks() {
  static auto* links = new std::vector<CutLink>;
  return *links;
}

// The run code watched for, and whether such a request is queued or has left.
struct RequestWatch {
  std::string run_code;
  bool queued = false;
  bool sent = false;
};

RequestWatch& Watch() {
  static RequestWatch watch;
  return watch;
}

// The key of a request's run code in its parameters.
constexpr std::uint8_t kRunCodeKey = 5;

}  // namespace

void CuttablePeer::WatchRequest(std::string run_code) { Watch() = {std::move(run_code)}; }

bool CuttablePeer::TakeRequestSent() {
  if (!Watch().sent) return false;
  Watch() = {};
  return true;
}

void CuttablePeer::Install(double lie_rate, std::uint32_t lie_seed) {
  Network::TarvicClient::SetPeerFactory(
      [lie_rate, lie_seed,
       made = std::uint32_t{0}](Network::PeerListener* listener) mutable -> std::shared_ptr<TarvicPeer> {
        if (lie_rate <= 0)
          return std::make_shared<CuttablePeer>(listener, Network::EnetTarvicPeer::Create(listener));
        auto liar = std::make_shared<LyingListener>(listener, lie_rate, lie_seed + made++);
        return std::make_shared<CuttablePeer>(listener, Network::EnetTarvicPeer::Create(liar.get()), liar);
      });
}

int CuttablePeer::CutAll() {
  int cut = 0;
  for (CuttablePeer* peer : Live()) {
    if (peer->cut_) continue;
    peer->Cut();
    ++cut;
  }
  return cut;
}

void CuttablePeer::ReleaseCutLinks() { CutLinks().clear(); }

CuttablePeer::CuttablePeer(Network::PeerListener* listener, std::shared_ptr<Network::TarvicPeer> inner,
                           std::shared_ptr<LyingListener> liar)
    : listener_(listener), liar_(std::move(liar)), inner_(std::move(inner)) {
  Live().push_back(this);
}

CuttablePeer::~CuttablePeer() {
  std::erase(Live(), this);
  if (liar_) liar_->Retire();
  // A cut connection is never serviced again: the server hears no goodbye.
  if (cut_) CutLinks().push_back({std::move(inner_), std::move(liar_)});
}

void CuttablePeer::Cut() { cut_ = true; }

bool CuttablePeer::ReportCut() {
  if (reported_) return false;
  reported_ = true;
  listener_->OnStatusChanged(engine::PeerStatus::TimeoutDisconnect);
  return true;
}

bool CuttablePeer::Connect(std::string_view address, const std::optional<std::string>& application_name) {
  return !cut_ && inner_->Connect(address, application_name);
}

void CuttablePeer::Disconnect() {
  if (!cut_) inner_->Disconnect();
}

void CuttablePeer::Service() {
  if (cut_) {
    ReportCut();
    return;
  }
  const bool queued = Watch().queued;
  inner_->Service();
  if (queued) Watch().sent = true;
  if (liar_) liar_->EndOfService();
}

bool CuttablePeer::DispatchIncomingCommands() {
  if (cut_) return ReportCut();
  const bool more = inner_->DispatchIncomingCommands();
  if (liar_) liar_->EndOfService();
  return more;
}

bool CuttablePeer::SendOutgoingCommands() {
  if (cut_) return false;
  const bool queued = Watch().queued;
  const bool sent = inner_->SendOutgoingCommands();
  if (queued) Watch().sent = true;
  return sent;
}

void CuttablePeer::SendAcksOnly() {
  if (!cut_) inner_->SendAcksOnly();
}

bool CuttablePeer::OpCustom(std::uint8_t code, const wire::Table* parameters, bool reliable,
                            std::uint8_t channel, bool encrypt) {
  if (cut_ || !inner_->OpCustom(code, parameters, reliable, channel, encrypt)) return false;
  RequestWatch& watch = Watch();
  if (!watch.run_code.empty() && parameters)
    if (const auto* run_code = parameters->Find(kRunCodeKey))
      if (const auto* text = run_code->As<std::string>(); text && *text == watch.run_code)
        watch.queued = true;
  return true;
}

bool CuttablePeer::EstablishEncryption() { return !cut_ && inner_->EstablishEncryption(); }
bool CuttablePeer::IsEncryptionAvailable() const { return !cut_ && inner_->IsEncryptionAvailable(); }

void CuttablePeer::SetDisconnectTimeout(int milliseconds) {
  if (!cut_) inner_->SetDisconnectTimeout(milliseconds);
}

void CuttablePeer::SetPingInterval(int milliseconds) {
  if (!cut_) inner_->SetPingInterval(milliseconds);
}

int CuttablePeer::RoundTripTime() const { return cut_ ? 0 : inner_->RoundTripTime(); }
std::int64_t CuttablePeer::ConnectionTime() const { return cut_ ? 0 : inner_->ConnectionTime(); }
std::int64_t CuttablePeer::LastSendTime() const { return cut_ ? 0 : inner_->LastSendTime(); }
std::int32_t CuttablePeer::ServerTime() const { return cut_ ? 0 : inner_->ServerTime(); }
std::string CuttablePeer::ServerAddress() const { return cut_ ? std::string() : inner_->ServerAddress(); }
int CuttablePeer::RoundTripTimeVariance() const { return cut_ ? 0 : inner_->RoundTripTimeVariance(); }
int CuttablePeer::ResentReliableCommands() const { return cut_ ? 0 : inner_->ResentReliableCommands(); }

void CuttablePeer::SetSendingOnlyAcks(bool only) {
  if (!cut_) inner_->SetSendingOnlyAcks(only);
}

bool CuttablePeer::IsSendingOnlyAcks() const { return !cut_ && inner_->IsSendingOnlyAcks(); }

}  // namespace drive
