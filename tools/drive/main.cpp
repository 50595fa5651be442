// The whole game with a script in place of a player: one command a line on
// standard input, one line of JSON on standard output for each. Logs go to
// standard error. Exits non-zero when a command failed or an unexpected error
// was logged.
#include <fmt/format.h>
#include <stdlib.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <vector>

#include "app/game_setup.h"
#include "cuttable_peer.h"
#include "driver.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/device.h"
#include "engine/services/echo_probe.h"
#include "engine/services/log.h"
#include "engine/services/random_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/game_host.h"
#include "framework/config/client_config.h"
#include "framework/config/client_language.h"
#include "framework/ui/get_battery_level.h"
#include "framework/ui/get_wifi_signal.h"
#include "live_counts.h"
#include "local_server.h"
#include "lying_listener.h"
#include "match_room.h"
#include "match_world.h"
#include "monkey.h"
#include "new_account.h"
#include "script_input.h"

using drive::Driver;
using drive::Json;
using drive::kFrame;

namespace {

// An echo that has answered, after `ms`.
struct AnsweredProbe : engine::EchoProbe {
  explicit AnsweredProbe(int ms) : ms(ms) {}
  bool IsDone() override { return true; }
  int Time() const override { return ms; }
  int ms;
};

// What a script asked to happen once the game's watched request has left
// (cut-link after REQUEST, server kill after REQUEST); run between a frame
// and the server's step, so the server never answers that request first.
std::function<void()>& ActionAfterRequest() {
  static std::function<void()> action;
  return action;
}

void RunActionAfterRequest() {
  if (!ActionAfterRequest() || !drive::CuttablePeer::TakeRequestSent()) return;
  auto action = std::move(ActionAfterRequest());
  ActionAfterRequest() = nullptr;
  action();
}

// "after REQUEST" at the end of a link command: `action` waits for that request.
bool Deferred(const std::vector<std::string>& words, std::size_t at, std::function<void()> action) {
  if (words.size() == at) return false;
  if (words.size() != at + 2 || words[at] != "after") throw drive::Failure("... [after REQUEST]");
  drive::CuttablePeer::WatchRequest(words[at + 1]);
  ActionAfterRequest() = std::move(action);
  return true;
}

// cut-link: every live connection of the game ends as a lost network ends it.
// server stop|kill|start: the local server closes every connection and stops
// (the game hears the goodbye), vanishes without one (the game's links are
// cut and the server is gone), or starts again on the same ports and data.
// "after REQUEST" (a run code, "ATH0") cuts or stops once the game has sent
// that request, while it is on its way.
void AddLinkCommands(Driver& driver, drive::LocalServer* server) {
  driver.AddCommand("cut-link", [&driver](const std::vector<std::string>& words) -> Json {
    if (Deferred(words, 1, [] { drive::CuttablePeer::CutAll(); })) return {{"ok", true}, {"armed", true}};
    int cut = drive::CuttablePeer::CutAll();
    driver.Step();
    return {{"ok", true}, {"cut", cut}};
  });
  driver.AddCommand("server", [&driver, server](const std::vector<std::string>& words) -> Json {
    constexpr const char* kUsage = "server stop|kill|start, stop|kill [after REQUEST]";
    if (words.size() < 2) throw drive::Failure(kUsage);
    if (!server) throw drive::Failure("server: the driver runs no server of its own (use --local-server)");
    const std::string& action = words[1];
    if (action == "stop" || action == "kill") {
      if (!server->IsRunning()) throw drive::Failure("server: it is stopped already");
      auto stop = [server, kill = action == "kill"] {
        if (!server->IsRunning()) return;
        if (kill) drive::CuttablePeer::CutAll();
        server->Stop();
      };
      if (Deferred(words, 2, stop)) return {{"ok", true}, {"armed", true}};
      stop();
    } else if (words.size() != 2) {
      throw drive::Failure(kUsage);
    } else if (action == "start") {
      try {
        server->Start();
      } catch (const std::exception& failure) {
        throw drive::Failure(failure.what());
      }
    } else {
      throw drive::Failure("server: '" + action + "' is not stop, kill or start");
    }
    driver.Step();
    return {{"ok", true}};
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Quill Crest with a script in place of a player"};
  std::string profile, server, size = "1280x720", scene = "Splash";
  int seed = 1;
  cli.add_option("--profile", profile, "folder for this player's files");
  auto* server_option = cli.add_option("--server", server, "HOST:PORT of a running server (real time)");
  bool local_server = false;
  std::string server_data;
  cli.add_flag("--local-server", local_server,
               "run the local server in this process, on free loopback ports and the simulated clock")
      ->excludes(server_option);
  bool real_time_option = false;
  cli.add_flag("--real-time", real_time_option,
               "no frame faster than the wall clock, even against the local server (a script that waits on "
               "the network's own time-outs, such as a connect that nothing answers)");
  cli.add_option("--server-data", server_data,
                 "the local server's data folder (default: a temporary one, removed at the end)");
  std::string server_captcha;
  cli.add_option("--server-captcha", server_captcha, "the local server's every captcha shows this code");
  std::optional<std::int64_t> server_release_in;
  cli.add_option("--server-release-in", server_release_in,
                 "the local server announces the public release this many seconds after its start");
  std::string server_game_address;
  cli.add_option("--server-game-address", server_game_address,
                 "the game server's address as the local server announces it at a match's start (HOST:PORT)");
  std::optional<std::int64_t> server_match_seconds;
  cli.add_option("--server-match-seconds", server_match_seconds,
                 "the local server's time limit of every match")
      ->check(CLI::PositiveNumber);
  std::vector<int> server_pickups;
  cli.add_option(
         "--server-pickups", server_pickups,
         "the local server's pickups take these types (10 to 14) in the order they appear, over and over")
      ->delimiter(',')
      ->check(CLI::Range(10, 14));
  std::optional<double> server_pickup_seconds;
  cli.add_option("--server-pickup-seconds", server_pickup_seconds,
                 "how soon the local server's pickups come back")
      ->check(CLI::PositiveNumber);
  std::int16_t server_pet = 0;
  cli.add_option("--server-pet", server_pet,
                 "the pet (1 to 4) every new account of the local server starts with, taken into its matches")
      ->check(CLI::Range(0, 4));
  std::optional<double> server_fill_seconds;
  cli.add_option(
         "--server-fill-seconds", server_fill_seconds,
         "how long the local server's queued rooms wait for players before computer players fill them")
      ->check(CLI::NonNegativeNumber);
  std::optional<std::int32_t> server_prepare_seconds;
  cli.add_option("--server-prepare-seconds", server_prepare_seconds,
                 "the local server's pre-match preparation time")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--size", size, "frame size, WIDTHxHEIGHT");
  cli.add_option("--seed", seed, "seed of the game's randomness");
  std::string layout;
  cli.add_option("--scene", scene, "the first scene");
  cli.add_option("--layout", layout, "a layout file to show alone on a canvas, instead of a scene");
  // Stand-ins for what a desktop may lack, so that a script can show the meters.
  std::optional<float> battery;
  std::optional<int> echo_ms;
  cli.add_option("--battery", battery, "the battery level the device reports, 0 to 1")
      ->check(CLI::Range(0.0f, 1.0f));
  cli.add_option("--echo-ms", echo_ms, "answer every echo probe at once, after this many ms")
      ->check(CLI::NonNegativeNumber);
  std::string world;
  cli.add_option("--world", world,
                 "a layout file of the world to show at a scene's root, instead of a scene");
  bool new_account = false;
  std::string nickname;
  cli.add_flag("--new-account", new_account,
               "make a fresh account on the server and store its sign-in, as if the player had signed in");
  cli.add_option("--nickname", nickname, "the new account's nickname (none: a brand-new, unnamed player)");
  std::string language;
  cli.add_option("--language", language, "the player's language, en or vn, as the settings store it");
  double lie_rate = 0;
  std::uint32_t lie_seed = 1;
  cli.add_option("--lie-rate", lie_rate,
                 "the share, 0 to 1, of the server's replies and pushes changed on their way in (a lying "
                 "server); the errors logged then are the game's refusals and do not fail the run")
      ->check(CLI::Range(0.0, 1.0));
  cli.add_option("--lie-seed", lie_seed, "seed of the lies");
  CLI11_PARSE(cli, argc, argv);
  engine::RandomSource::Game().Seed(static_cast<uint64_t>(seed));

  engine::HostOptions options;
  options.window = false;
  if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
    fmt::print(stderr, "quillcrest-drive: --size wants WIDTHxHEIGHT, not '{}'\n", size);
    return 2;
  }
  // Without --profile a script plays on a fresh player's folder of its own,
  // removed when the driver ends.
  struct OwnFolder {
    std::filesystem::path path;
    ~OwnFolder() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
  } own_profile;
  if (profile.empty()) {
    std::string folder = (std::filesystem::temp_directory_path() / "quillcrest-drive-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
      fmt::print(stderr, "quillcrest-drive: cannot make a player's folder\n");
      return 1;
    }
    profile = own_profile.path = folder;
  }
  options.profile = profile;
  // Made before the game, so that the first connect finds it listening.
  std::unique_ptr<drive::LocalServer> own_server;
  if (local_server) {
    try {
      drive::LocalServerSettings settings{server_captcha, server_release_in, server_game_address,
                                          server_match_seconds};
      for (int type : server_pickups) settings.pickups.push_back(static_cast<std::uint8_t>(type));
      settings.pickup_seconds = server_pickup_seconds;
      settings.starter_pet = server_pet;
      settings.fill_seconds = server_fill_seconds;
      settings.prepare_seconds = server_prepare_seconds;
      own_server = std::make_unique<drive::LocalServer>(server_data, settings);
    } catch (const std::exception& failure) {
      fmt::print(stderr, "quillcrest-drive: {}\n", failure.what());
      return 1;
    }
    server = own_server->MasterAddress();
  } else if (!server_data.empty()) {
    fmt::print(stderr, "quillcrest-drive: --server-data needs --local-server\n");
    return 2;
  }
  engine::GameHost host(options);
  std::string error;
  if (!host.Open(&error)) {
    fmt::print(stderr, "quillcrest-drive: {}\n", error);
    return 1;
  }
  try {
    app::SetUpGame();
    // A script may cut the game's links (cut-link, server kill).
    drive::CuttablePeer::Install(lie_rate, lie_seed);
    // A script's traffic stays on this machine: the signal meter probes loopback.
    framework::GetWifiSignal::SetProbeMaker(
        [echo_ms](const std::string&) -> std::shared_ptr<engine::EchoProbe> {
          if (echo_ms) return std::make_shared<AnsweredProbe>(*echo_ms);
          return std::make_shared<engine::EchoProbe>("127.0.0.1");
        });
    // A script never opens a browser; the address it would open is logged.
    engine::Device::SetUrlOpener([](const std::string& url) {
      engine::Log::Info("drive", "opens {}", url);
      return true;
    });
    if (battery) framework::GetBatteryLevel::SetLevelSource([level = *battery] { return level; });
    if (!server.empty() && !app::UseServer(server)) {
      fmt::print(stderr, "quillcrest-drive: --server wants HOST:PORT, not '{}'\n", server);
      return 2;
    }
    if (!language.empty()) framework::ClientConfig::Language::SetLANG(language);
    if (new_account) {
      if (server.empty()) {
        fmt::print(stderr, "quillcrest-drive: --new-account needs --server or --local-server\n");
        return 2;
      }
      std::string failure = drive::MakeNewAccount(server, nickname, [&own_server] {
        if (own_server) own_server->Step();
      });
      if (!failure.empty()) {
        fmt::print(stderr, "quillcrest-drive: no new account: {}\n", failure);
        return 1;
      }
    }
    if (!world.empty()) {
      Driver::ShowWorld(host, world);
    } else if (!layout.empty()) {
      Driver::ShowLayout(host, layout);
    } else {
      host.GetRuntime().LoadSceneNow(scene);
    }
    host.Frame(kFrame);
    if (own_server) own_server->Step();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "quillcrest-drive: {}\n", failure.what());
    return 1;
  }
  Driver driver(host);
  driver.SetAfterFrame([&own_server] {
    RunActionAfterRequest();
    if (own_server) own_server->Step();
  });
  if (own_server) {
    driver.AddCommand("match-room", [&own_server](const std::vector<std::string>& words) {
      return drive::StartMatchRoom(*own_server, words);
    });
    driver.AddCommand("in-room", [](const std::vector<std::string>&) { return drive::InRoom(); });
  }
  driver.AddCommand("world", [&driver](const std::vector<std::string>& words) {
    return drive::MatchWorld(words, [&driver] { driver.Step(); });
  });
  driver.AddCommand("counts", [](const std::vector<std::string>& words) {
    if (words.size() > 2) throw drive::Failure("counts [DEPTH]");
    if (words.size() == 1) return drive::LiveCounts();
    try {
      return drive::LiveCounts(std::stoi(words[1]));
    } catch (const std::logic_error&) {
      throw drive::Failure("counts [DEPTH] wants a whole number");
    }
  });
  AddLinkCommands(driver, own_server.get());
  // monkey INPUTS [SEED [STUCK [matches]]]: random inputs on every screen
  // (monkey.h); with "matches", the lobby now and then goes straight into a
  // match room of the driver's own server.
  driver.AddCommand(
      "monkey", [&driver, &own_server, lie_rate](const std::vector<std::string>& words) -> Json {
        constexpr const char* kUsage = "monkey INPUTS [SEED [STUCK [matches]]]";
        if (words.size() < 2 || words.size() > 5) throw drive::Failure(kUsage);
        drive::MonkeyOptions options;
        try {
          options.inputs = std::stoi(words[1]);
          if (words.size() > 2) options.seed = static_cast<std::uint32_t>(std::stoul(words[2]));
          if (words.size() > 3) options.stuck_after = std::stoi(words[3]);
        } catch (const std::exception&) {
          throw drive::Failure(std::string(kUsage) + " wants whole numbers");
        }
        if (words.size() > 4) {
          if (words[4] != "matches") throw drive::Failure(kUsage);
          if (!own_server)
            throw drive::Failure("monkey: matches need the driver's own server (--local-server)");
          // The two maps in turn.
          options.enter_match = [&own_server, map = 0]() mutable {
            if (!own_server->IsRunning()) return false;
            try {
              drive::StartMatchRoom(*own_server, {"match-room", std::to_string(map++ % 2), "4"});
              return true;
            } catch (const drive::Failure&) {
              return false;
            }
          };
        }
        // The long form by hand: QC_MONKEY_INPUTS and QC_MONKEY_SEED replace the script's.
        if (const char* inputs = std::getenv("QC_MONKEY_INPUTS")) options.inputs = std::atoi(inputs);
        if (const char* seed = std::getenv("QC_MONKEY_SEED"))
          options.seed = static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10));
        options.errors_fail = lie_rate <= 0;
        Json answer = drive::Monkey(driver, options).Run();
        if (lie_rate > 0) answer["lies"] = drive::LiesTold();
        return answer;
      });
  driver.AddCommand("lies", [](const std::vector<std::string>&) -> Json {
    return {{"ok", true}, {"lies", drive::LiesTold()}};
  });
  // A server of its own process keeps the wall clock's time.
  const bool real_time = real_time_option || (!own_server && !server.empty());
  driver.SetRealTime(real_time);
  bool failed = false;
  std::string line;
  drive::ScriptInput input;
  std::function<void()> idle;
  if (real_time) idle = [&driver] { driver.Idle(); };
  while (input.Next(line, idle)) {
    std::vector<std::string> words = Driver::Tokenize(line);
    if (words.empty() || words[0][0] == '#') continue;
    Json answer = driver.Answer(line);
    if (!answer.value("ok", false)) failed = true;
    std::cout << answer.dump() << std::endl;
  }
  drive::CuttablePeer::ReleaseCutLinks();
  if (engine::Log::ErrorCount() > 0 && lie_rate <= 0) {
    fmt::print(stderr, "quillcrest-drive: {} error(s) were logged\n", engine::Log::ErrorCount());
    failed = true;
  }
  return failed ? 1 : 0;
}
