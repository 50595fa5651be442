/*
 * Checks that a file is written whole or not at all, can be read by its owner only, and is kept
 * under a new name when found damaged. Write goes through a temporary file beside the target, so
 * the tests also count the folder's entries to see that none is left. Read returns an empty
 * optional when there is no file, which differs from a file with no contents.
 */
#include "engine/services/owner_only_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scratch_folder.h"
#include "support/expect_log.h"

namespace {

using testing_support::ScratchFolder;

TEST(OwnerOnlyFile, WritesWholeContentsOwnerOnlyAndLeavesNoTemporary) {
  ScratchFolder scratch;
  auto file = scratch / "state";
  EXPECT_FALSE(engine::OwnerOnlyFile::Read(file).has_value());
  // The length of 4 keeps the zero byte inside the string, so a write or read that stopped at it
  // would be noticed.
  std::string binary("a\0b\xff", 4);
  ASSERT_TRUE(engine::OwnerOnlyFile::Write(file, binary));
  EXPECT_EQ(engine::OwnerOnlyFile::Read(file), binary);
  // A file left world-readable by someone else becomes owner-only on rewrite.
  ::chmod(file.c_str(), 0644);
  ASSERT_TRUE(engine::OwnerOnlyFile::Write(file, "second"));
  EXPECT_EQ(engine::OwnerOnlyFile::Read(file), "second");
  struct stat status {};
  ::stat(file.c_str(), &status);
  // The mask drops the file type bits from st_mode and leaves the permissions.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 1);
}

TEST(OwnerOnlyFile, AFailedWriteKeepsTheOldContents) {
  ScratchFolder scratch;
  auto file = scratch / "state";
  ASSERT_TRUE(engine::OwnerOnlyFile::Write(file, "old"));
  // The temporary cannot be made when its name is taken by a folder.
  std::filesystem::create_directory(engine::OwnerOnlyFile::TemporaryFor(file));
  testing_support::ExpectLoggedErrors expected(1, "cannot write");
  EXPECT_FALSE(engine::OwnerOnlyFile::Write(file, "new"));
  EXPECT_EQ(engine::OwnerOnlyFile::Read(file), "old");
}

TEST(OwnerOnlyFile, TwoProcessesWritingOneFileEachSucceedAndLeaveItWhole) {
  ScratchFolder scratch;
  auto file = scratch / "preferences.json";
  // The two texts differ in letter and in length, 65536 against 49152 bytes, so a mixture or a
  // cut-off file equals neither.
  const std::string mine(64 * 1024, 'p'), theirs(48 * 1024, 'c');
  constexpr int kWrites = 150;
  pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    int failed = 0;
    // The child can't report through the parent's test framework, so it counts its failures and
    // hands them over as an exit code. _exit leaves without running the exit handlers copied from
    // the parent.
    for (int i = 0; i < kWrites; ++i) failed += engine::OwnerOnlyFile::Write(file, theirs) ? 0 : 1;
    ::_exit(failed > 0 ? 1 : 0);
  }
  int failed = 0;
  for (int i = 0; i < kWrites; ++i) {
    failed += engine::OwnerOnlyFile::Write(file, mine) ? 0 : 1;
    auto seen = engine::OwnerOnlyFile::Read(file);
    // An empty optional equals neither text, so a moment without any file between two writes fails
    // here as well.
    ASSERT_TRUE(seen == mine || seen == theirs) << "a torn file of " << (seen ? seen->size() : 0) << " bytes";
  }
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process's writes failed";
  // Both processes have finished by now, so a second entry would be a temporary that one of them
  // left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 1);
}

TEST(OwnerOnlyFile, SetAsideKeepsEveryDamagedCopy) {
  ScratchFolder scratch;
  auto file = scratch.Write("state", "one");
  auto first = engine::OwnerOnlyFile::SetAside(file, "test");
  scratch.Write("state", "two");
  // Same file name and same reason as before, perhaps within the same second, yet the first copy
  // must not be overwritten.
  auto second = engine::OwnerOnlyFile::SetAside(file, "test");
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(ScratchFolder::Read(*first), "one");
  EXPECT_EQ(ScratchFolder::Read(*second), "two");
  EXPECT_NE(first->filename().string().find("state.damaged-"), std::string::npos);
}

}  // namespace
