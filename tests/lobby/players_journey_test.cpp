// Journeys of several players on one server: the local server in a process of
// its own on free loopback ports, and one driver process a player, each
// playing in real time against it. A script (journeys/players/*.players)
// names its players and their options in its first lines,
//
//   # player A: --scene PopupGallery --new-account --nickname Alder
//
// and may give the server options of its own in a line of its header,
//
//   # server: --fill-seconds 30 --prepare-seconds 4
//
// may put the match's traffic through a bad link (a relay in front of the
// game server: delay and jitter in milliseconds, the share lost, a seed),
//
//   # link: 150 40 0.1 7
//
// and then gives each command to one of them: `A tap "Sign in"`. A command
// "B quit" closes B's game; a later "# player B:" line starts it again on
// the same profile. A command
// that fails, a driver that logged an error, or a server that did, fails
// the journey. Shots go to QC_SHOTS/players/<script>/<player>/.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scratch_folder.h"
#include "lobby/driver_process.h"
#include "server/server_process.h"
#include "support/lossy_relay.h"

namespace {

using lobby_testing::DriverProcess;

std::vector<std::string> Words(const std::string& options) {
  std::istringstream in(options);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string Tail(const std::filesystem::path& file) {
  std::string text = testing_support::ScratchFolder::Read(file);
  return text.size() > 4000 ? text.substr(text.size() - 4000) : text;
}

// The text of the script's `# NAME:` line, if it has one.
std::string HeaderValue(const std::filesystem::path& script, const std::string& name) {
  std::ifstream in(script);
  const std::string start = "# " + name + ": ";
  for (std::string line; std::getline(in, line);)
    if (line.rfind(start, 0) == 0) return line.substr(start.size());
  return {};
}

// The options of the script's `# server:` line, if it has one.
std::vector<std::string> ServerOptions(const std::filesystem::path& script) {
  std::ifstream in(script);
  const std::regex server_line(R"(^# server: (.*)$)");
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_match(line, match, server_line)) return Words(match[1]);
  }
  return {};
}

// The bad link of the script's `# link:` line, if it has one.
std::optional<testing_support::LinkFaults> LinkOf(const std::filesystem::path& script) {
  const std::string text = HeaderValue(script, "link");
  if (text.empty()) return std::nullopt;
  testing_support::LinkFaults faults;
  std::istringstream in(text);
  in >> faults.delay_ms >> faults.jitter_ms >> faults.loss >> faults.seed;
  return faults;
}

std::vector<std::filesystem::path> Scripts() {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(QC_JOURNEYS "/players"))
    if (entry.path().extension() == ".players") found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

class PlayersJourney : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(PlayersJourney, EveryCommandPasses) {
  if (const std::string reason = HeaderValue(GetParam(), "skip"); !reason.empty()) GTEST_SKIP() << reason;
#if defined(__SANITIZE_ADDRESS__)
  // Several games in real time against one server: under the sanitizers'
  // slowdown a reply can miss a script's real-time wait, so these scripts
  // run in the optimised build only.
  GTEST_SKIP() << "real-time scripts of several players run in the optimised build";
#endif
  const std::filesystem::path script = GetParam();
  const std::string name = script.stem().string();
  testing_support::ScratchFolder folder;
  const std::filesystem::path server_log = folder / "server.log";
  // Another test may take a port between its probe and the server's bind:
  // such a server ends at once, and the next free port is tried.
  std::uint16_t port = 0;
  std::unique_ptr<server_testing::SpawnedServer> server;
  std::unique_ptr<testing_support::LossyRelay> relay;
  const auto link = LinkOf(script);
  for (int attempt = 0; attempt < 3 && !(server && server->Listening()); ++attempt) {
    server.reset();
    port = server_testing::FreeLoopbackPort();
    std::vector<std::string> options = ServerOptions(script);
    if (link) {
      // The game server takes the port after the master's.
      relay = std::make_unique<testing_support::LossyRelay>(static_cast<std::uint16_t>(port + 1), *link);
      ASSERT_NE(relay->Port(), 0);
      options.insert(options.end(), {"--announce-game-address", fmt::format("127.0.0.1:{}", relay->Port())});
    }
    server = std::make_unique<server_testing::SpawnedServer>(port, folder / "data", server_log, options);
  }
  ASSERT_TRUE(server->Listening()) << Tail(server_log);
  const std::string address = fmt::format("127.0.0.1:{}", port);

  std::ifstream in(script);
  ASSERT_TRUE(in) << script;
  const std::regex player_line(R"(^# player (\w+): (.*)$)");
  std::map<std::string, std::unique_ptr<DriverProcess>> players;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::smatch match;
    if (std::regex_match(line, match, player_line)) {
      std::vector<std::string> options = Words(match[2]);
      options.insert(options.end(),
                     {"--server", address, "--profile", (folder / "profiles" / match[1].str()).string()});
      auto shots = std::filesystem::path(QC_SHOTS) / "players" / name / match[1].str();
      players[match[1]] = std::make_unique<DriverProcess>(options, shots);
      ASSERT_TRUE(players[match[1]]->Running()) << match[1];
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    const auto space = line.find(' ');
    const auto player = players.find(line.substr(0, space));
    ASSERT_NE(player, players.end()) << name << ":" << number << ": no such player in '" << line << "'";
    if (line.substr(space + 1) == "quit") {
      // The player closes the game: its driver ends, and a later "# player"
      // line of that name starts it again on the same profile.
      EXPECT_EQ(player->second->Finish(), 0) << player->first << " logged errors:\n"
                                             << Tail(player->second->Log());
      players.erase(player);
      continue;
    }
    const std::string answer = player->second->Run(line.substr(space + 1));
    ASSERT_NE(answer.find("\"ok\":true"), std::string::npos)
        << name << ":" << number << ": " << line << "\n  answered " << answer << "\n  log of "
        << player->first << ":\n"
        << Tail(player->second->Log()) << "\n  server:\n"
        << Tail(server_log);
  }
  for (auto& [id, driver] : players)
    EXPECT_EQ(driver->Finish(), 0) << id << " logged errors:\n" << Tail(driver->Log());
  const std::string server_text = testing_support::ScratchFolder::Read(server_log);
  for (const char* fault : {"[error]", "[exception]"})
    EXPECT_EQ(server_text.find(fault), std::string::npos) << Tail(server_log);
  if (relay) {
    // The link did its share of harm: the match's traffic went through it and lost some.
    EXPECT_GT(relay->Forwarded(), 1000u);
    EXPECT_GT(relay->Dropped(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, PlayersJourney, ::testing::ValuesIn(Scripts()),
                         [](const auto& info) { return info.param.stem().string(); });

}  // namespace
