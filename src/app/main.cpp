// The game: opens the window and the first scene.
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <random>

#include "app/game_setup.h"
#include "engine/scene/runtime.h"
#include "engine/services/log.h"
#include "engine/services/random_source.h"
#include "engine/ui/game_host.h"

// Exit codes: 2 for a --size or --server of the wrong form, 1 when the host cannot open or when
// setup or the first scene throws, otherwise what host.Run returns. CLI11_PARSE returns from main
// by itself on a bad option or --help.
int main(int argc, char** argv) {
  CLI::App cli{"Quill Crest"};
  std::string profile, server, size = "1280x720";
  cli.add_option("--profile", profile, "folder for this player's files");
  cli.add_option("--server", server, "HOST:PORT of the game's server");
  cli.add_option("--size", size, "window size, WIDTHxHEIGHT");
  CLI11_PARSE(cli, argc, argv);
  engine::RandomSource::Game().Seed(std::random_device{}());

  engine::HostOptions options;
  // sscanf counts the numbers it has read: 1280x720 gives 2, while 1280 alone gives 1 and is
  // turned down.
  if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
    fmt::print(stderr, "quillcrest: --size wants WIDTHxHEIGHT, not '{}'\n", size);
    return 2;
  }
  options.profile = profile;
  engine::GameHost host(options);
  std::string error;
  if (!host.Open(&error)) {
    fmt::print(stderr, "quillcrest: {}\n", error);
    return 1;
  }
  try {
    app::SetUpGame();
    // Comes after SetUpGame and before the first scene, so Splash already starts with the chosen
    // server.
    if (!server.empty() && !app::UseServer(server)) {
      fmt::print(stderr, "quillcrest: --server wants HOST:PORT, not '{}'\n", server);
      return 2;
    }
    host.GetRuntime().LoadSceneNow("Splash");
  } catch (const std::exception& failure) {
    fmt::print(stderr, "quillcrest: {}\n", failure.what());
    return 1;
  }
  return host.Run();
}
