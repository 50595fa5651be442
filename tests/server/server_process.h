#pragma once
// The local server as a process of its own on a port of our choosing, for
// tests that kill it outright.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace server_testing {

// A port that was free a moment ago, with the next two: the server takes it
// and the next one (UDP) for its master and game servers, and the one after
// (TCP) for HTTP. Probing all three keeps tests that start servers side by
// side from picking a port whose neighbour another one holds.
inline std::uint16_t FreeLoopbackPort() {
  auto bound = [](int type, std::uint16_t port) {
    int probe = ::socket(AF_INET, type, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool free = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    std::uint16_t taken = port;
    if (free && port == 0) {
      socklen_t length = sizeof(address);
      ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
      taken = ntohs(address.sin_port);
    }
    ::close(probe);
    return free ? taken : std::uint16_t{0};
  };
  std::uint16_t port = 0;
  for (int attempt = 0; attempt < 64; ++attempt) {
    port = bound(SOCK_DGRAM, 0);
    if (port == 0 || port > 65533) continue;
    if (bound(SOCK_DGRAM, static_cast<std::uint16_t>(port + 1)) != 0 &&
        bound(SOCK_STREAM, static_cast<std::uint16_t>(port + 2)) != 0)
      return port;
  }
  return port;
}

class SpawnedServer {
 public:
  SpawnedServer(std::uint16_t port, const std::filesystem::path& data, const std::filesystem::path& errors,
                const std::vector<std::string>& options = {}) {
    std::vector<std::string> arguments{QC_SERVER_BINARY, "--port", std::to_string(port), "--data",
                                       data.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    std::error_code no_file;
    const auto logged_before = std::filesystem::file_size(errors, no_file);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (pid_ > 0) listening_ = WaitUntilListening(pid_, errors, no_file ? 0 : logged_before);
  }
  ~SpawnedServer() { Kill(SIGTERM); }
  SpawnedServer(const SpawnedServer&) = delete;
  SpawnedServer& operator=(const SpawnedServer&) = delete;

  bool Started() const { return pid_ > 0; }
  // It said that it listens (false: it ended, or said nothing within 10 s).
  bool Listening() const { return listening_; }
  // Ends the process with `signal` and returns its exit status.
  int Kill(int signal) {
    if (pid_ <= 0) return 0;
    ::kill(pid_, signal);
    return Wait();
  }
  // Waits for the process to end by itself; its exit status.
  int Wait() {
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  // A client that connects before the server listens loses its first
  // attempts, which a game on the simulated clock may count as a failure
  // long before a loaded machine has started the process: wait (in real
  // time, 10 s at most) for the line that says it listens, or for the end of
  // a process that could not start (left for Wait to collect).
  static bool WaitUntilListening(pid_t pid, const std::filesystem::path& errors,
                                 std::uintmax_t logged_before) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < give_up) {
      siginfo_t ended{};
      if (::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
          ended.si_pid == pid)
        return false;
      std::ifstream log(errors);
      log.seekg(static_cast<std::streamoff>(logged_before));
      std::string since((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
      if (since.find("master on") != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  pid_t pid_ = -1;
  bool listening_ = false;
};

}  // namespace server_testing
