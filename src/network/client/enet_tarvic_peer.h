/*
 * Declares a peer that faces two ways: its owner drives it through TarvicPeer, and engine::Peer
 * reports back through the privately inherited listener interface. Objects come only from Create,
 * which sets up the handle that later retires them. The listener pointer and the acknowledgement
 * mode are atomic and the counts are locked, so these can be reached from more than one thread.
 */
#pragma once
// The real peer: engine::Peer for the connection and its sealing, the packet
// codec for what travels in it. An incoming packet that does not decode is
// logged and dropped; the connection lives on.
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

#include "engine/peer/peer.h"
#include "network/client/tarvic_peer.h"
#include "network/wire/packet_codec.h"

namespace Network {

class PeerListener;

class EnetTarvicPeer final : public TarvicPeer, private engine::Peer::Listener {
 public:
  // The handle the owner keeps; releasing its last copy retires the peer.
  // `listener` must outlive the peer.
  static std::shared_ptr<TarvicPeer> Create(PeerListener* listener,
                                            const wire::PacketCodec& codec = wire::PacketCodec());

  bool Connect(std::string_view address, const std::optional<std::string>& application_name) override;
  void Disconnect() override;
  void Service() override;
  bool DispatchIncomingCommands() override;
  bool SendOutgoingCommands() override;
  void SendAcksOnly() override;
  bool OpCustom(std::uint8_t code, const wire::Table* parameters, bool reliable, std::uint8_t channel,
                bool encrypt) override;
  bool EstablishEncryption() override;
  bool IsEncryptionAvailable() const override;
  void SetDisconnectTimeout(int milliseconds) override;
  void SetPingInterval(int milliseconds) override;
  int RoundTripTime() const override;
  std::int64_t ConnectionTime() const override;
  std::int64_t LastSendTime() const override;
  std::int32_t ServerTime() const override;
  std::string ServerAddress() const override;
  int RoundTripTimeVariance() const override;
  int ResentReliableCommands() const override;
  void SetTrafficStatsEnabled(bool enabled) override;
  bool TrafficStatsEnabled() const override;
  void TrafficStatsReset() override;
  std::int64_t TrafficStatsElapsedMs() const override;
  TrafficStats TrafficStatsIncoming() const override;
  TrafficStats TrafficStatsOutgoing() const override;
  GameLevelStats TrafficStatsGameLevel() const override;
  // Only sets the mode; Service and SendOutgoingCommands read it on their next call.
  void SetSendingOnlyAcks(bool only) override { sending_only_acks_ = only; }
  bool IsSendingOnlyAcks() const override { return sending_only_acks_; }

 private:
  // Private because an object built without Create would have an empty self_ and no Retire on
  // release.
  EnetTarvicPeer(PeerListener* listener, const wire::PacketCodec& codec);
  void Retire();

  void OnPeerStatus(int status) override;
  void OnPeerMessage(std::uint8_t kind, std::span<const std::uint8_t> body, bool sealed) override;

  // Kept in one struct so that a reset can replace it whole; guarded by counts_lock_.
  struct Counts {
    bool enabled = false;
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
    TrafficStats incoming, outgoing;
    GameLevelStats game;
  };
  void Count(bool outgoing, std::size_t bytes, std::int64_t GameLevelStats::*kind);

  // Null once the peer is retired.
  std::atomic<PeerListener*> listener_;
  std::atomic<bool> sending_only_acks_{false};
  mutable std::mutex counts_lock_;
  Counts counts_;
  wire::PacketCodec codec_;
  // Declared after the fields its callbacks use, so it is destroyed before them.
  engine::Peer peer_;
  // Weak, since a strong reference to itself would keep the object from ever being freed.
  std::weak_ptr<EnetTarvicPeer> self_;
};

}  // namespace Network
