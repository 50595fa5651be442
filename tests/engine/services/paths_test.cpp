/*
 * Checks where the player's folder and the assets folder are found, and that folders made for the
 * player are open to their owner only. Environment variables and the folders set in Paths belong
 * to the whole process, so ScopedVariable restores the former and the tests clear the latter by
 * setting an empty path. A folder set explicitly wins over the environment, and the environment
 * over the built-in default.
 */
#include "engine/services/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "engine/scratch_folder.h"
#include "support/expect_log.h"

namespace {

using testing_support::ScratchFolder;

// Sets an environment variable for one scope and puts back what was there.
class ScopedVariable {
 public:
  // A null `value` removes the variable. The old value is copied into a string because the pointer
  // from getenv may no longer hold after setenv.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  // A variable that wasn't set before is removed again and not left empty, since the two can mean
  // different things to the code that reads it.
  ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

unsigned Mode(const std::filesystem::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  // If stat fails, the zeroed struct gives mode 0, which matches none of the modes expected below.
  return status.st_mode & 0777;
}

TEST(Paths, PlayerFolderFollowsXdgThenHomeAndIsMadeOwnerOnly) {
  ScratchFolder scratch;
  {
    // The temporary path ends with this statement, which is fine because setenv copies the value
    // in the constructor.
    ScopedVariable data_home("XDG_DATA_HOME", (scratch / "data").c_str());
    auto folder = engine::Paths::PlayerFolder();
    EXPECT_EQ(folder, scratch / "data" / "quillcrest");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(Mode(folder), 0700u);
  }
  {
    ScopedVariable data_home("XDG_DATA_HOME", nullptr);
    ScopedVariable home("HOME", (scratch / "home").c_str());
    EXPECT_EQ(engine::Paths::PlayerFolder(), scratch / "home" / ".local" / "share" / "quillcrest");
  }
  {
    // A relative XDG_DATA_HOME is to be ignored.
    ScopedVariable data_home("XDG_DATA_HOME", "relative/data");
    // With the relative path ignored, the result has to match the case where XDG_DATA_HOME isn't
    // set.
    ScopedVariable home("HOME", (scratch / "home").c_str());
    EXPECT_EQ(engine::Paths::PlayerFolder(), scratch / "home" / ".local" / "share" / "quillcrest");
  }
}

TEST(Paths, ProfileFolderOverridesTheDefault) {
  ScratchFolder scratch;
  // Neither "profile" nor "one" exists yet, so the missing parent is created as well.
  engine::Paths::SetPlayerFolder(scratch / "profile" / "one");
  EXPECT_EQ(engine::Paths::PlayerFolder(), scratch / "profile" / "one");
  EXPECT_EQ(Mode(scratch / "profile" / "one"), 0700u);
  // An empty path removes the override, so the next call looks at the environment again.
  engine::Paths::SetPlayerFolder({});
  ScopedVariable data_home("XDG_DATA_HOME", (scratch / "data").c_str());
  EXPECT_EQ(engine::Paths::PlayerFolder(), scratch / "data" / "quillcrest");
}

TEST(Paths, AssetsComeFromTheEnvironmentOrBesideTheExecutable) {
  ScratchFolder scratch;
  {
    ScopedVariable assets("QC_ASSETS", scratch.Path().c_str());
    EXPECT_EQ(engine::Paths::AssetsFolder(), scratch.Path());
  }
  ScopedVariable assets("QC_ASSETS", nullptr);
  auto executable = std::filesystem::read_symlink("/proc/self/exe");
  // Two steps up from the program file: for /x/bin/tests this gives /x/assets.
  EXPECT_EQ(engine::Paths::AssetsFolder(), executable.parent_path().parent_path() / "assets");
  // QC_ASSETS is unset here, so the folder can only come from this call.
  engine::Paths::SetAssetsFolder(scratch.Path());
  EXPECT_EQ(engine::Paths::AssetsFolder(), scratch.Path());
  engine::Paths::SetAssetsFolder({});
}

TEST(Paths, APlainFileInTheWayIsAnError) {
  ScratchFolder scratch;
  auto blocker = scratch.Write("blocker", "x");
  testing_support::ExpectLoggedErrors expected(1, "not a folder");
  // Besides logging the error, the call returns false, so the caller can tell that there is no
  // usable folder.
  EXPECT_FALSE(engine::Paths::CreateOwnerOnlyFolder(blocker));
}

}  // namespace
