// The server as its own process: killed and started again over the same data,
// and refusing to start beside another.
#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/scratch_folder.h"
#include "protocol/ath/ath_messages.h"
#include "server/server_client.h"

extern char** environ;

namespace {

using server_testing::ServerClient;

// A UDP port that was free a moment ago.
std::uint16_t FreePort() {
  int probe = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  socklen_t length = sizeof(address);
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  return ntohs(address.sin_port);
}

class ServerProcess {
 public:
  ServerProcess(std::uint16_t port, const std::filesystem::path& data, const std::filesystem::path& errors) {
    std::vector<std::string> arguments{QC_SERVER_BINARY, "--port", std::to_string(port), "--data",
                                       data.string()};
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~ServerProcess() {
    if (pid_ > 0) Kill(SIGTERM);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Ends the process with `signal` and returns its exit status.
  int Kill(int signal) {
    ::kill(pid_, signal);
    return Wait();
  }
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
};

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::int16_t SignIn(ServerClient& client, bool registering) {
  GameProtocol::ATH::ATH1_Request made;
  made.Username = "restarted";
  made.Password = "survives-1";
  if (registering) {
    auto answer = client.Ask(made.OpCode, made.ToDictionary());
    EXPECT_TRUE(answer && *answer->parameters.Find(3) == wire::Value(std::int16_t{0}));
  }
  GameProtocol::ATH::ATH0_Request login;
  login.Username = made.Username;
  login.Password = made.Password;
  auto answer = client.Ask(login.OpCode, login.ToDictionary());
  return answer ? *answer->parameters.Find(3)->As<std::int16_t>() : std::int16_t{99};
}

TEST(ServerProcess, AKilledServerStartsAgainOverItsDataAndTheOldLinkNoticesTheLoss) {
  testing_support::ScratchFolder folder;
  std::uint16_t port = FreePort();
  std::string address = fmt::format("127.0.0.1:{}", port);
  auto server = std::make_unique<ServerProcess>(port, folder.Path() / "data", folder.Path() / "errors-1");

  ServerClient first(nullptr);
  ASSERT_TRUE(first.ConnectSealed(address)) << Read(folder.Path() / "errors-1");
  EXPECT_EQ(SignIn(first, true), 0);
  first.peer().SetDisconnectTimeout(1000);

  server->Kill(SIGKILL);
  ASSERT_TRUE(first.Until([&] { return first.statuses.size() == 3; }, std::chrono::seconds(10)));
  EXPECT_EQ(first.statuses.back(), engine::PeerStatus::TimeoutDisconnect);

  server = std::make_unique<ServerProcess>(port, folder.Path() / "data", folder.Path() / "errors-2");
  ServerClient second(nullptr);
  ASSERT_TRUE(second.ConnectSealed(address)) << Read(folder.Path() / "errors-2");
  EXPECT_EQ(SignIn(second, false), 0) << "the account is still there";
}

TEST(ServerProcess, APortInUseEndsTheSecondServerWithOneLineAndAFailure) {
  testing_support::ScratchFolder folder;
  std::uint16_t port = FreePort();
  ServerProcess running(port, folder.Path() / "one", folder.Path() / "errors-1");
  ServerClient client(nullptr);
  ASSERT_TRUE(client.ConnectSealed(fmt::format("127.0.0.1:{}", port)));
  ServerProcess second(port, folder.Path() / "two", folder.Path() / "errors-2");
  int status = second.Wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  std::string errors = Read(folder.Path() / "errors-2");
  EXPECT_EQ(errors.find("quillcrest-server: "), 0u) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

}  // namespace
