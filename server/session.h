#pragma once
// One client connection as the server sees it. Who is asking comes from
// here, never from the request.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/peer/peer_host.h"

namespace server {

enum class Role { Master, Game };

struct Session {
  Role role = Role::Master;
  engine::PeerHost::ConnectionId connection = 0;
  std::optional<std::int64_t> account_id;  // set by a successful sign-in
  std::string device_id;                   // from the handshake
  std::string language = "en";             // the client's: "en" or "vn", from the handshake or UDT1
  std::string captcha_code;                // the answer to the last captcha this connection was shown
  std::string captcha_file;                // its picture on the HTTP side
};

}  // namespace server
