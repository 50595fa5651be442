#pragma once
// One player of a script for several players: the driver in a process of its
// own, playing against a running server, given one command at a time. Each
// answer is the driver's one line of JSON; its logs go to a file.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace lobby_testing {

class DriverProcess {
 public:
  // `folder` holds its shots (the working directory) and its log.
  DriverProcess(const std::vector<std::string>& options, const std::filesystem::path& folder)
      : log_(folder / "driver.log") {
    std::filesystem::create_directories(folder);
    std::vector<std::string> arguments{QC_DRIVER_BINARY};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int to_driver[2], from_driver[2];
    // Closed on exec: another player's driver must not hold this one's input open.
    if (::pipe2(to_driver, O_CLOEXEC) != 0 || ::pipe2(from_driver, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_driver[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, from_driver[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(to_driver[0]);
    ::close(from_driver[1]);
    input_ = ::fdopen(to_driver[1], "w");
    output_ = ::fdopen(from_driver[0], "r");
  }
  ~DriverProcess() {
    if (Running()) {
      ::kill(pid_, SIGTERM);
      Finish();
    }
    if (output_) std::fclose(output_);
  }
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  bool Running() const { return pid_ > 0; }

  // Sends one command and waits for its answer; empty when the driver ended.
  std::string Run(const std::string& command) {
    Send(command);
    return Receive();
  }
  // The two halves of Run, for a command that must already be running
  // while another player acts (a wait for what that player does).
  void Send(const std::string& command) {
    if (!input_) return;
    std::fprintf(input_, "%s\n", command.c_str());
    std::fflush(input_);
  }
  std::string Receive() {
    if (!output_) return {};
    std::string answer;
    for (int c = std::fgetc(output_); c != EOF && c != '\n'; c = std::fgetc(output_))
      answer.push_back(static_cast<char>(c));
    return answer;
  }

  // Ends the script; the driver's exit status (0: no command failed and no
  // error was logged).
  int Finish() {
    if (input_) {
      std::fclose(input_);
      input_ = nullptr;
    }
    int status = -1;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

  const std::filesystem::path& Log() const { return log_; }

 private:
  pid_t pid_ = -1;
  std::FILE* input_ = nullptr;
  std::FILE* output_ = nullptr;
  std::filesystem::path log_;
};

}  // namespace lobby_testing
