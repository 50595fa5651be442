/*
 * Serves a greeting, banner pictures from disk and published in-memory files over HTTP. The
 * constructor registers the routes, binds the port and starts the thread that listens; the
 * destructor stops the server and joins that thread. Publish and Withdraw change the file map that
 * the /files/ route reads, and files_lock_ guards it on both sides.
 */
#include "server/http_side.h"

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "engine/services/paths.h"
#include "server/server.h"

namespace server {

HttpSide::HttpSide(const std::string& bind_address, std::uint16_t port)
    : http_(std::make_unique<httplib::Server>()) {
  http_->Get("/", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("Quill Crest local server\n", "text/plain; charset=utf-8");
  });
  // The lobby's event banners, drawn with the game's assets; only the
  // pictures named here are served.
  http_->Get(R"(/banners/(banner_[1-3])\.png)",
             [](const httplib::Request& request, httplib::Response& response) {
               // The pattern lets through just banner_1 to banner_3, so the name can't lead out of
               // the folder. The file is read anew on each request.
               std::ifstream file(
                   engine::Paths::AssetsFolder() / "server" / "banners" / (request.matches[1].str() + ".png"),
                   std::ios::binary);
               if (!file) {
                 response.status = 404;
                 response.set_content("No such banner.\n", "text/plain; charset=utf-8");
                 return;
               }
               std::string body((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
               response.set_content(body, "image/png");
             });
  http_->Get(R"(/files/([A-Za-z0-9_.-]+))",
             [this](const httplib::Request& request, httplib::Response& response) {
               // Held until the reply has its own copy of the body, as Publish or Withdraw may run
               // on another thread meanwhile.
               std::lock_guard guard(files_lock_);
               auto found = files_.find(request.matches[1].str());
               if (found == files_.end()) {
                 response.status = 404;
                 response.set_content("No such file.\n", "text/plain; charset=utf-8");
                 return;
               }
               response.set_content(found->second.body, found->second.content_type);
             });
  // Binding happens here and not on the thread, so a failure reaches the caller as StartError and
  // port_ is known once the constructor returns.
  if (port == 0) {
    int chosen = http_->bind_to_any_port(bind_address);
    if (chosen < 0) throw StartError(fmt::format("cannot listen for HTTP on {}", bind_address));
    port_ = static_cast<std::uint16_t>(chosen);
  } else {
    if (!http_->bind_to_port(bind_address, port)) {
      throw StartError(
          fmt::format("cannot listen for HTTP on {}:{}: the port is in use or not ours", bind_address, port));
    }
    port_ = port;
  }
  thread_ = std::thread([this] {
    http_->listen_after_bind();
    // Lets the constructor's wait end even if listening fails at once and is_running never turns
    // true.
    finished_ = true;
  });
  // A stop that came before the loop runs would be missed, and the join would wait for ever.
  while (!http_->is_running() && !finished_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpSide::Publish(const std::string& name, std::string body, std::string content_type) {
  std::lock_guard guard(files_lock_);
  files_[name] = File{std::move(body), std::move(content_type)};
}

void HttpSide::Withdraw(const std::string& name) {
  std::lock_guard guard(files_lock_);
  files_.erase(name);
}

HttpSide::~HttpSide() {
  // Stopping first makes listen_after_bind return; a join before it would block for ever.
  http_->stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace server
