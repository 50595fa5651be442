#pragma once
// The server's announcements for the lobby's ticker (push 136, category 0):
// sent to a lobby when it resumes and to every signed-in lobby now and then.
#include <chrono>

#include "protocol/ann/ann_messages.h"

namespace server {

class Server;

class Announcements {
 public:
  static constexpr std::chrono::seconds kEvery{45};

  // The announcement lines as they stand.
  static GameProtocol::ANN::ANN10_Push Current();
  // Pushes the lines to every signed-in lobby once `kEvery` has passed on
  // the server's clock.
  void Tick(Server& server, std::chrono::milliseconds now);

 private:
  std::chrono::milliseconds last_{0};
  std::size_t turn_ = 0;
};

}  // namespace server
