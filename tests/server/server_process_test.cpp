// The server as its own process: killed and started again over the same data,
// and refusing to start beside another.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/scratch_folder.h"
#include "protocol/ath/ath_messages.h"
#include "server/server_client.h"
#include "server/server_process.h"

namespace {

using server_testing::FreeLoopbackPort;
using server_testing::ServerClient;
using server_testing::SpawnedServer;

// A file that cannot be opened reads as empty text, so this can be used in a failure message even
// when the server wrote nothing.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns the sign-in's error code from key 3, or 99 when no answer came. The name and password
// are fixed, so a later process can be asked for the account an earlier one made. Registering
// needs a server started with the same captcha.
std::int16_t SignIn(ServerClient& client, bool registering) {
  GameProtocol::ATH::ATH1_Request made;
  made.Username = "restarted";
  made.Password = "survives-1";
  made.Captcha = "K7RT4";
  if (registering) {
    client.Ask(214, GameProtocol::ATH::ATH6_Request().ToDictionary());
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
  std::uint16_t port = FreeLoopbackPort();
  std::string address = fmt::format("127.0.0.1:{}", port);
  auto server = std::make_unique<SpawnedServer>(port, folder.Path() / "data", folder.Path() / "errors-1",
                                                std::vector<std::string>{"--captcha", "K7RT4"});

  ServerClient first(nullptr);
  ASSERT_TRUE(first.ConnectSealed(address)) << Read(folder.Path() / "errors-1");
  EXPECT_EQ(SignIn(first, true), 0);
  // SIGKILL leaves the server no chance to say goodbye, so only the client's own timeout can
  // reveal the loss. It has to be set before the kill.
  first.peer().SetDisconnectTimeout(1000);

  // Kill also waits for the process to end, so the port and the data are released before the next
  // server takes them.
  server->Kill(SIGKILL);
  // ConnectSealed left two statuses, Connect and EncryptionEstablished; the third is the loss.
  ASSERT_TRUE(first.Until([&] { return first.statuses.size() == 3; }, std::chrono::seconds(10)));
  EXPECT_EQ(first.statuses.back(), engine::PeerStatus::TimeoutDisconnect);

  // The new server starts before the old object is destroyed, which is harmless: after Kill its
  // pid is -1 and its destructor does nothing. No captcha is given, as nobody registers this time.
  server = std::make_unique<SpawnedServer>(port, folder.Path() / "data", folder.Path() / "errors-2");
  ServerClient second(nullptr);
  ASSERT_TRUE(second.ConnectSealed(address)) << Read(folder.Path() / "errors-2");
  EXPECT_EQ(SignIn(second, false), 0) << "the account is still there";
}

TEST(ServerProcess, AnUnwritableDataFolderEndsTheServerWithOneLineAndAFailure) {
  testing_support::ScratchFolder folder;
  std::ofstream(folder.Path() / "a-file") << "not a folder";
  // Under a file, so that no one can make it, whatever the user's rights.
  SpawnedServer server(FreeLoopbackPort(), folder.Path() / "a-file" / "data", folder.Path() / "errors");
  ASSERT_TRUE(server.Started());
  // The constructor has already seen the process end, but left its status to be collected here.
  int status = server.Wait();
  // An exit by the program itself is required; an end by a signal, such as a crash, fails here.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  std::string errors = Read(folder.Path() / "errors");
  // Position 0 means that the message opens the log, and the single newline below that nothing
  // follows it.
  EXPECT_EQ(errors.find("quillcrest-server: "), 0u) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

TEST(ServerProcess, TheResumePasswordIsAnOptionAndIsNeverLogged) {
  testing_support::ScratchFolder folder;
  std::uint16_t port = FreeLoopbackPort();
  SpawnedServer server(port, folder.Path() / "data", folder.Path() / "errors",
                       {"--resume-password", "changed-55", "--captcha", "K7RT4"});
  std::string address = fmt::format("127.0.0.1:{}", port);
  ServerClient first(nullptr);
  ASSERT_TRUE(first.ConnectSealed(address)) << Read(folder.Path() / "errors");
  ASSERT_EQ(SignIn(first, true), 0);
  // SignIn gives back only the error code, so a second sign-in fetches the token and session that
  // a resume needs.
  GameProtocol::ATH::ATH0_Request login;
  login.Username = "restarted";
  login.Password = "survives-1";
  auto signed_in = first.Ask(login.OpCode, login.ToDictionary());
  ASSERT_TRUE(signed_in);
  GameProtocol::ATH::ATH0_Response keys(signed_in->parameters);
  auto resume = [&](const std::string& password) {
    ServerClient other(nullptr);
    EXPECT_TRUE(other.ConnectSealed(address));
    GameProtocol::ATH::ATH0_Request request;
    request.Username = "QUILL_CREST";
    request.Password = password;
    request.Token = keys.Token;
    request.Session = keys.Session;
    auto answer = other.Ask(request.OpCode, request.ToDictionary());
    return answer ? *answer->parameters.Find(3)->As<std::int16_t>() : std::int16_t{99};
  };
  EXPECT_NE(resume("907381"), 0) << "the default no longer opens it";
  EXPECT_EQ(resume("changed-55"), 0);
  // Reading after the process has ended covers everything it logged, its shutdown included.
  server.Kill(SIGTERM);
  EXPECT_EQ(Read(folder.Path() / "errors").find("changed-55"), std::string::npos);
}

TEST(ServerProcess, APortInUseEndsTheSecondServerWithOneLineAndAFailure) {
  testing_support::ScratchFolder folder;
  std::uint16_t port = FreeLoopbackPort();
  SpawnedServer running(port, folder.Path() / "one", folder.Path() / "errors-1");
  ServerClient client(nullptr);
  // A sealed connection proves that the first server holds the port before the second one tries
  // it.
  ASSERT_TRUE(client.ConnectSealed(fmt::format("127.0.0.1:{}", port)));
  // It gets a data folder of its own, so the port is the only thing the two can quarrel over.
  SpawnedServer second(port, folder.Path() / "two", folder.Path() / "errors-2");
  int status = second.Wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  std::string errors = Read(folder.Path() / "errors-2");
  EXPECT_EQ(errors.find("quillcrest-server: "), 0u) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

}  // namespace
