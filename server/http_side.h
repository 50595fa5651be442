#pragma once
// The server's HTTP side, for what the client fetches over the web rather
// than the peer. It answers on threads of its own; the routes it serves must
// not touch the game state.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

class HttpSide {
 public:
  // Listens on `bind_address` and `port` (0: the system chooses); throws
  // StartError when it cannot.
  HttpSide(const std::string& bind_address, std::uint16_t port);
  ~HttpSide();
  HttpSide(const HttpSide&) = delete;
  HttpSide& operator=(const HttpSide&) = delete;

  std::uint16_t Port() const { return port_; }

 private:
  std::unique_ptr<httplib::Server> http_;
  std::uint16_t port_ = 0;
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

}  // namespace server
