/*
 * Reads standard input in chunks, keeps them in a buffer and hands out one line per call.
 */
#include "script_input.h"

#include <poll.h>
#include <unistd.h>

namespace drive {

bool ScriptInput::Next(std::string& line, const std::function<void()>& idle) {
  for (;;) {
    if (auto end = buffer_.find('\n'); end != std::string::npos) {
      line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return true;
    }
    if (ended_) {
      if (buffer_.empty()) return false;
      // Input that ends without a newline still yields its last line.
      line = std::move(buffer_);
      buffer_.clear();
      return true;
    }
    if (idle) {
      pollfd input{STDIN_FILENO, POLLIN, 0};
      // A zero timeout makes this a check, not a wait.
      if (::poll(&input, 1, 0) == 0) {
        idle();
        continue;
      }
    }
    char chunk[4096];
    ssize_t read = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (read <= 0)
      ended_ = true;
    else
      buffer_.append(chunk, static_cast<size_t>(read));
  }
}

}  // namespace drive
