#pragma once
// The game's real peer with a pair of scissors: the driver's `cut-link`
// ends every live connection the way a lost network ends it, so that a
// script can show what each screen does then without waiting seconds of real
// time for the transport's own time-out.
//
// A cut peer reports a time-out (1040) at its next service, as the real one
// would once its time-out ran out, and from then on sends, receives and
// delivers nothing. Its real connection is kept unserviced until the driver
// ends, so the server, like one across a broken network, hears nothing and
// finds out by its own time-out.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "network/client/tarvic_peer.h"

namespace Network {
class PeerListener;
}

namespace drive {

class LyingListener;

class CuttablePeer final : public Network::TarvicPeer {
 public:
  // Makes the client's peers cuttable from now on; with a `lie_rate` above
  // zero, each also lies about that share of the server's messages
  // (LyingListener), seeded from `lie_seed` and the peer's number.
  static void Install(double lie_rate = 0, std::uint32_t lie_seed = 1);
  // Cuts every live peer; the number cut.
  static int CutAll();
  // Lets go of the connections cut so far (at the driver's end).
  static void ReleaseCutLinks();
  // Watches for the game's next request of this run code ("ATH0"): once it
  // has left, TakeRequestSent answers true, once, so that a script can cut
  // the link or kill the server while that request is on its way.
  static void WatchRequest(std::string run_code);
  static bool TakeRequestSent();

  // `liar`, when given, is the listener `inner` reports to.
  CuttablePeer(Network::PeerListener* listener, std::shared_ptr<Network::TarvicPeer> inner,
               std::shared_ptr<LyingListener> liar = nullptr);
  ~CuttablePeer() override;
  CuttablePeer(const CuttablePeer&) = delete;
  CuttablePeer& operator=(const CuttablePeer&) = delete;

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
  void SetSendingOnlyAcks(bool only) override;
  bool IsSendingOnlyAcks() const override;

 private:
  void Cut();
  // Reports the time-out once; true when it did.
  bool ReportCut();

  Network::PeerListener* listener_;
  std::shared_ptr<LyingListener> liar_;  // outlives `inner_`, which reports to it
  std::shared_ptr<Network::TarvicPeer> inner_;
  std::atomic<bool> cut_{false};
  bool reported_ = false;
};

}  // namespace drive
