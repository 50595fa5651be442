#pragma once
// The network of the room gallery's sample: answers the pre-match room's
// requests with the longest texts and numbers it must show (nicknames at
// their limit, long page names and skill descriptions, five-digit stats),
// in English or Vietnamese, without a server. While it is current every
// request goes to it; the gallery puts the previous link back.
#include <memory>
#include <string>

#include "framework/core/network_link.h"

namespace lobby {

class SampleRoomLink : public framework::NetworkLink {
 public:
  // `vietnamese`: the sample's texts in Vietnamese.
  explicit SampleRoomLink(bool vietnamese) : vietnamese_(vietnamese) {}

  void SendOperation(GameProtocol::Protocol::RequestBase& request,
                     std::shared_ptr<framework::DataListener> listener) override;
  void StopNetwork() override {}
  void StartFallbackSendAckThread() override {}
  void StopFallbackSendAckThread() override {}

  // The local player's id in the sample room.
  static constexpr std::int64_t kPlayer = 1;

 private:
  const char* Text(const char* english, const char* vietnamese) const {
    return vietnamese_ ? vietnamese : english;
  }

  bool vietnamese_;
};

}  // namespace lobby
