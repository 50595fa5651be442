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
  // Pushes the lines to every signed-in lobby once `kEvery` has passed.
  void Tick(Server& server, std::chrono::steady_clock::time_point now);

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
  std::size_t turn_ = 0;
};

}  // namespace server
