/*
 * Starts a program with posix_spawn, reads its output through an optional pipe and collects its
 * exit status exactly once. Running and Wait both reap the process and record that in ended_,
 * after which neither calls waitpid again. The destructor goes through the same two methods before
 * it closes the pipe.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace bench {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& log, bool pipe_output) {
  int pipe_ends[2] = {-1, -1};
  // Close-on-exec keeps both pipe ends out of the child; the copy that dup2 makes on its standard
  // output doesn't carry the flag and stays open.
  if (pipe_output && pipe2(pipe_ends, O_CLOEXEC) != 0)
    throw std::runtime_error(std::string("no pipe: ") + std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (!log.empty())
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
  // File actions run in the order they were added, so without a pipe standard output copies a
  // standard error that already points to the log.
  if (pipe_output)
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  else
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // Returns the error number itself instead of setting errno.
  const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this end stayed open here, reading would never see the end of the child's output.
  if (pipe_output) close(pipe_ends[1]);
  if (failed != 0) {
    if (pipe_output) close(pipe_ends[0]);
    throw std::runtime_error("cannot start " + program + ": " + std::strerror(failed));
  }
  output_ = pipe_ends[0];
}

ChildProcess::~ChildProcess() {
  // Asking first avoids signalling a process already reaped, whose number the system may have
  // given to another.
  if (Running()) {
    kill(pid_, SIGTERM);
    Wait();
  }
  if (output_ >= 0) close(output_);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (output_ >= 0) {
    // Looks at buffered text before the clock, so a line that is already complete comes back even
    // with a timeout of 0.
    if (auto end = buffer_.find('\n'); end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return line;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd wanted{output_, POLLIN, 0};
    // A timeout and an interrupted poll both go round again, where the deadline decides.
    if (poll(&wanted, 1, static_cast<int>(left.count())) <= 0) continue;
    char chunk[512];
    const ssize_t got = read(output_, chunk, sizeof chunk);
    if (got <= 0) return std::nullopt;  // it closed its output: ended
    buffer_.append(chunk, static_cast<std::size_t>(got));
  }
  return std::nullopt;
}

bool ChildProcess::Running() {
  if (ended_ || pid_ < 0) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    ended_ = true;
    status_ = status;
  }
  return !ended_;
}

int ChildProcess::Wait() {
  if (!ended_ && pid_ >= 0) {
    int status = 0;
    // A signal handler can interrupt the wait, which then has to start again.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    ended_ = true;
    status_ = status;
  }
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

}  // namespace bench
