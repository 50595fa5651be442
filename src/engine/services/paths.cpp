/*
 * Works out the player's folder and the assets folder at each request: an override wins, then the
 * environment, then a built-in place. One mutex guards both overrides and the folder last created.
 * The helpers for the defaults take no lock themselves and run with it held.
 */
#include "engine/services/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

#include "engine/services/log.h"

namespace engine {
namespace {

std::mutex paths_mutex;
std::filesystem::path player_override;
std::filesystem::path assets_override;
// Set only after success, so a failed creation is tried again at the next request; a new override
// differs from it and is created in turn.
std::filesystem::path player_created;  // the folder last made sure of, so that it is made once

std::filesystem::path DefaultPlayerFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // By the XDG rules a relative value is to be ignored.
  if (data_home && *data_home && std::filesystem::path(data_home).is_absolute()) {
    return std::filesystem::path(data_home) / "quillcrest";
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "quillcrest";
  return std::filesystem::current_path() / ".quillcrest";
}

std::filesystem::path DefaultAssetsFolder() {
  const char* assets = std::getenv("QC_ASSETS");
  if (assets && *assets) return std::filesystem::absolute(assets);
  std::error_code error;
  auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path() / "assets";
  // For example, /opt/game/bin/run gives /opt/game/bin/../assets, which is tidied to
  // /opt/game/assets.
  return (executable.parent_path() / ".." / "assets").lexically_normal();
}

}  // namespace

bool Paths::CreateOwnerOnlyFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return true;
  if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), error);
  // EEXIST is let through because another process may have made the folder since the check above;
  // the check below then tells a folder from a plain file.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    Log::Error("Paths", "cannot create folder {}: {}", folder.string(), std::strerror(errno));
    return false;
  }
  if (!std::filesystem::is_directory(folder, error)) {
    Log::Error("Paths", "{} exists and is not a folder", folder.string());
    return false;
  }
  return true;
}

std::filesystem::path Paths::PlayerFolder() {
  std::lock_guard lock(paths_mutex);
  auto folder = player_override.empty() ? DefaultPlayerFolder() : player_override;
  // The mutex is held here and is not recursive, so CreateOwnerOnlyFolder must not lock it or call
  // the other methods of Paths.
  if (folder != player_created && CreateOwnerOnlyFolder(folder)) player_created = folder;
  return folder;
}

void Paths::SetPlayerFolder(const std::filesystem::path& folder) {
  std::lock_guard lock(paths_mutex);
  // Made absolute now, so that a later change of the working directory does not move the folder.
  player_override = folder.empty() ? folder : std::filesystem::absolute(folder);
}

std::filesystem::path Paths::AssetsFolder() {
  std::lock_guard lock(paths_mutex);
  return assets_override.empty() ? DefaultAssetsFolder() : assets_override;
}

void Paths::SetAssetsFolder(const std::filesystem::path& folder) {
  std::lock_guard lock(paths_mutex);
  assets_override = folder.empty() ? folder : std::filesystem::absolute(folder);
}

}  // namespace engine
