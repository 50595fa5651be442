#pragma once
// Small files that only this user may read: written whole and atomically
// (temporary file, fsync, rename, fsync of the folder) with mode 0600, so that
// a crash leaves either the old or the new contents. A file found damaged is
// set aside under a new name rather than deleted, so that nothing is lost.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class OwnerOnlyFile {
 public:
  // The whole file; nothing when it does not exist. A read error is logged
  // and also gives nothing.
  static std::optional<std::string> Read(const std::filesystem::path& file);
  // Replaces the file's contents. False, with the reason logged, on failure;
  // the old contents are then untouched.
  static bool Write(const std::filesystem::path& file, std::string_view contents);
  // Where Write puts the new contents before they replace the file's: a name
  // of this process's own, so that two processes writing one file (the game
  // started twice on one player's folder) never write into each other's.
  static std::filesystem::path TemporaryFor(const std::filesystem::path& file);
  // Renames a damaged file to "<name>.damaged-<UTC time>" beside it and logs one
  // warning line with the reason and the new name. Returns the new path, or
  // nothing when the rename failed (then the file is removed instead).
  static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file,
                                                       std::string_view reason);
};

}  // namespace engine
