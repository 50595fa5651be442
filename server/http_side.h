#pragma once
// The server's HTTP side, for what the client fetches over the web rather
// than the peer. It answers on threads of its own; the routes it serves must
// not touch the game state.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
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

  // Serves `body` at "/files/NAME" until it is withdrawn or replaced; a
  // picture the server drew for one client (a captcha). Any thread.
  void Publish(const std::string& name, std::string body, std::string content_type);
  void Withdraw(const std::string& name);

 private:
  struct File {
    std::string body;
    std::string content_type;
  };
  std::mutex files_lock_;
  std::map<std::string, File, std::less<>> files_;
  std::unique_ptr<httplib::Server> http_;
  std::uint16_t port_ = 0;
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

}  // namespace server
