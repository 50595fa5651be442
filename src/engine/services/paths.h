#pragma once
// Where the game keeps its files: the player's folder (preferences, credentials,
// device id) and the read-only assets folder. Both are process-wide; the player's
// folder is created owner-only (0700) on first use. Thread-safe.
#include <filesystem>

namespace engine {

class Paths {
 public:
  // $XDG_DATA_HOME/quillcrest, else ~/.local/share/quillcrest, unless set by
  // SetPlayerFolder. Created with its parents when missing; a failure is logged
  // and the path is returned all the same, so that the writes fail visibly.
  static std::filesystem::path PlayerFolder();
  // The folder of --profile DIR; an empty path returns to the default.
  static void SetPlayerFolder(const std::filesystem::path& folder);

  // $QC_ASSETS when set, else <folder of the executable>/../assets, unless set
  // by SetAssetsFolder.
  static std::filesystem::path AssetsFolder();
  // An empty path returns to the default.
  static void SetAssetsFolder(const std::filesystem::path& folder);

  // Creates `folder` and its missing parents; the folder itself gets mode 0700
  // when this call made it. False, with the reason logged, on failure.
  static bool CreateOwnerOnlyFolder(const std::filesystem::path& folder);
};

}  // namespace engine
