#pragma once
// What a player installs: the stripped client and its built assets, in MiB,
// with where the bytes go.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct InstallSize {
  double total_mib = 0;
  std::vector<std::pair<std::string, double>> parts;  // by part, in MiB
};

// `client` is the game's executable (stripped into a scratch copy when it
// still has its symbols), `assets` its built assets folder. Throws
// std::runtime_error when either is missing.
InstallSize MeasureInstall(const std::filesystem::path& client, const std::filesystem::path& assets);

}  // namespace bench
