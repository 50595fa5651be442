// The benchmark: runs the real game in a window, without vsync, against the
// local server in a process of its own, and prints what it measured beside
// the marks (--json: one object). `micro` runs the micro benchmarks instead.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <stdlib.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "child_process.h"
#include "figures.h"
#include "frame_samples.h"
#include "game_run.h"
#include "install_size.h"

namespace {

using Clock = std::chrono::steady_clock;

// Fresh processes timed from their start to their "ready".
constexpr int kStartRuns = 3;
constexpr auto kStartLimit = std::chrono::seconds(90);
// The server's own time limit leaves room for the loading and the end.
constexpr double kMatchMargin = 30;

std::filesystem::path OwnFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// The local server on free-looking loopback ports, with its data in a
// folder of its own; computer players fill a queued room after a second.
class LocalServer {
 public:
  LocalServer(const std::filesystem::path& program, double match_seconds) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quillcrest-bench-server-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the server's data folder");
    data_ = pattern;
    std::random_device entropy;
    std::uniform_int_distribution<int> pick(20000, 32000);
    for (int attempt = 0; attempt < 10 && !process_; ++attempt) {
      port_ = pick(entropy);
      auto started = std::make_unique<bench::ChildProcess>(
          program.string(),
          std::vector<std::string>{"--port", std::to_string(port_), "--data", data_.string(), "--seed", "1",
                                   "--fill-seconds", "1", "--match-seconds",
                                   std::to_string(static_cast<int>(match_seconds + kMatchMargin))},
          (data_ / "server.log").string(), false);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      if (started->Running()) process_ = std::move(started);  // else the ports were taken
    }
    if (!process_)
      throw std::runtime_error("the local server did not start; see " + (data_ / "server.log").string());
  }
  ~LocalServer() {
    process_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
  }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;
  std::string Address() const { return fmt::format("127.0.0.1:{}", port_); }

 private:
  std::filesystem::path data_;
  int port_ = 0;
  std::unique_ptr<bench::ChildProcess> process_;
};

// Milliseconds from starting this benchmark afresh with `arguments` to its
// "ready", the median of a few runs.
std::optional<double> TimeStart(const std::vector<std::string>& arguments, bench::Figures& figures,
                                const std::string& what) {
  bench::FrameSamples runs;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  for (int run = 0; run < kStartRuns; ++run) {
    const auto start = Clock::now();
    bench::ChildProcess child(program, arguments, "", true);
    std::optional<std::string> line;
    while ((line = child.ReadLine(std::chrono::duration_cast<std::chrono::milliseconds>(kStartLimit))))
      if (*line == "ready") break;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!line) {
      figures.notes.push_back(what + ": the process ended or stalled before it was ready");
      return std::nullopt;
    }
    runs.Add(ms);
    child.Wait();
  }
  return runs.Median();
}

bool ParseSize(const std::string& text, bench::RunOptions& options) {
  return std::sscanf(text.c_str(), "%dx%d", &options.width, &options.height) == 2;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Quill Crest's benchmark: frame times, start-up, memory and size of the real game"};
  bool json = false;
  std::string size = "1280x720", child, server, install;
  bench::RunOptions options;
  cli.add_flag("--json", json, "print one JSON object instead of a table");
  cli.add_option("--size", size, "window size, WIDTHxHEIGHT");
  cli.add_option("--match-seconds", options.match_seconds, "seconds of match play measured")
      ->check(CLI::PositiveNumber);
  cli.add_option("--install", install,
                 "an installed game's prefix to size (default: the game beside this benchmark)");
  cli.add_option("--child", child, "one start-up run: empty-window or home")->group("");
  cli.add_option("--server", server, "HOST:PORT of the server, for --child home")->group("");
  auto* micro = cli.add_subcommand("micro", "the micro benchmarks; options after -- go to them");
  micro->allow_extras();
  std::string shot_scene, shot_file;
  int shot_frames = 60;
  auto* shot = cli.add_subcommand("shot", "saves a scene's frame as the window draws it, to compare drawing");
  shot->add_option("scene", shot_scene, "the scene")->required();
  shot->add_option("file", shot_file, "the PNG to write")->required();
  shot->add_option("--frames", shot_frames, "frames played first")->check(CLI::PositiveNumber);
  CLI11_PARSE(cli, argc, argv);
  if (!ParseSize(size, options)) {
    fmt::print(stderr, "quillcrest-bench: --size wants WIDTHxHEIGHT, not '{}'\n", size);
    return 2;
  }

  if (micro->parsed()) {
    std::vector<std::string> extras = micro->remaining();
    std::vector<char*> arguments{argv[0]};
    for (std::string& extra : extras) arguments.push_back(extra.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
  }

  try {
    if (shot->parsed()) return bench::SaveShot(options, shot_scene, shot_frames, shot_file);
    if (child == "empty-window") return bench::ShowEmptyWindow(options);
    if (child == "home") {
      options.server = server;
      return bench::ShowHome(options);
    }
    if (!child.empty()) throw std::runtime_error("--child is empty-window or home, not " + child);

    bench::Figures figures;
    const std::filesystem::path own = OwnFolder();
    const std::filesystem::path prefix = install.empty() ? own.parent_path() : std::filesystem::path(install);
    try {
      bench::InstallSize installed = bench::MeasureInstall(prefix / "bin" / "quillcrest", prefix / "assets");
      figures.installed_mib = installed.total_mib;
      figures.installed_parts = installed.parts;
    } catch (const std::runtime_error& missing) {
      figures.notes.push_back(std::string("installed_mib: ") + missing.what());
    }
    LocalServer local(own / "quillcrest-server", options.match_seconds);
    options.server = local.Address();
    figures.floor_start_ms =
        TimeStart({"--child", "empty-window", "--size", size}, figures, "floor_start_ms");
    figures.home_ms =
        TimeStart({"--child", "home", "--size", size, "--server", options.server}, figures, "home_ms");
    bench::RunGame(options, figures);
    if (json)
      std::cout << figures.ToJson().dump(2) << std::endl;
    else
      std::cout << figures.ToTable();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "quillcrest-bench: {}\n", failure.what());
    return 1;
  }
  return 0;
}
