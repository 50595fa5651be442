/*
 * Stores values, reopens the store on the same folder and checks what comes back, what the files
 * on disk reveal and who may read them. It also damages the files in several ways, blocks a write,
 * and compares the bytes of two equal writes. A store is tied to its folder and a machine string,
 * and both must match for the values to be readable again. The last test goes through the store of
 * the current player instead of opening a folder directly.
 */
#include "engine/services/credential_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/scratch_folder.h"
#include "engine/services/owner_only_file.h"
#include "support/expect_log.h"

namespace {

using testing_support::ScratchFolder;

// A fixed machine string, so that the results don't depend on the computer that runs the tests.
constexpr const char* kMachine = "0123456789abcdef0123456789abcdef";

unsigned Mode(const std::filesystem::path& path) {
  // Starts zeroed, so if stat fails the mode comes out as 0 and a comparison with 0600 fails too.
  struct stat status {};
  ::stat(path.c_str(), &status);
  // Keeps the permission bits and drops the file type that st_mode also carries.
  return status.st_mode & 0777;
}

bool Contains(const std::string& haystack, std::string_view needle) {
  return haystack.find(needle) != std::string::npos;
}

bool LogMentions(std::string_view text) {
  // Looks through the lines gathered so far, which may include those of earlier cases.
  for (const auto& line : testing_support::LoggedLines()) {
    if (Contains(line, text)) return true;
  }
  return false;
}

TEST(CredentialStore, KeepsValuesEncryptedAndOwnerOnlyAcrossReopens) {
  ScratchFolder scratch;
  {
    // The inner block ends this store before the next one opens, so the values below must come
    // from disk.
    engine::CredentialStore store(scratch.Path(), kMachine);
    EXPECT_FALSE(store.Has("password"));
    // A name that was never set reads as an empty string; Has is what tells it from an empty
    // value.
    EXPECT_EQ(store.Get("password"), "");
    ASSERT_TRUE(store.Set("password", "hunter2-mật-khẩu"));
    ASSERT_TRUE(store.Set("session", "token-abc"));
    // Setting a name again replaces its value, so the reopened store must give the later one.
    ASSERT_TRUE(store.Set("session", "token-def"));
  }
  engine::CredentialStore reopened(scratch.Path(), kMachine);
  EXPECT_EQ(reopened.Get("password"), "hunter2-mật-khẩu");
  EXPECT_EQ(reopened.Get("session"), "token-def");
  auto on_disk = ScratchFolder::Read(scratch / "credentials.bin");
  EXPECT_FALSE(Contains(on_disk, "hunter2"));
  EXPECT_FALSE(Contains(on_disk, "token-def"));
  // The names of the entries are hidden as well, not only their values.
  EXPECT_FALSE(Contains(on_disk, "password"));
  EXPECT_EQ(Mode(scratch / "credentials.bin"), 0600u);
  EXPECT_EQ(Mode(scratch / "credentials.key"), 0600u);
  EXPECT_FALSE(LogMentions("hunter2"));

  ASSERT_TRUE(reopened.Delete("password"));
  // Each of these opens the folder afresh, so the deletion must already be on disk although the
  // store that made it is still open.
  EXPECT_FALSE(engine::CredentialStore(scratch.Path(), kMachine).Has("password"));
  EXPECT_TRUE(engine::CredentialStore(scratch.Path(), kMachine).Has("session"));
}

// Each way the store can become unreadable: the value is gone, the damaged
// file is kept aside, one warning says so, and the store works again.
TEST(CredentialStore, AnUnreadableStoreIsSetAsideAndReadsEmpty) {
  // Each case fills an empty target folder from an intact original; machine is the string the
  // target is then opened with.
  struct Case {
    const char* name;
    std::function<void(const ScratchFolder& original, const ScratchFolder& target)> damage;
    std::string machine;
  };
  std::vector<Case> cases = {
      {"copied without its key file",
       [](const ScratchFolder& original, const ScratchFolder& target) {
         std::filesystem::copy_file(original / "credentials.bin", target / "credentials.bin");
       },
       kMachine},
      {"copied with its key to another machine",
       [](const ScratchFolder& original, const ScratchFolder& target) {
         std::filesystem::copy_file(original / "credentials.bin", target / "credentials.bin");
         std::filesystem::copy_file(original / "credentials.key", target / "credentials.key");
       },
       "another machine"},
      {"a flipped byte",
       [](const ScratchFolder& original, const ScratchFolder& target) {
         auto bytes = ScratchFolder::Read(original / "credentials.bin");
         // Changes one bit in a copy of the contents, near the end, and leaves the original file
         // whole for the cases after it.
         bytes[bytes.size() - 3] ^= 0x40;
         target.Write("credentials.bin", bytes);
         std::filesystem::copy_file(original / "credentials.key", target / "credentials.key");
       },
       kMachine},
      {"cut short",
       [](const ScratchFolder& original, const ScratchFolder& target) {
         // Keeps the first 20 bytes only, so the file exists but ends too early.
         target.Write("credentials.bin", ScratchFolder::Read(original / "credentials.bin").substr(0, 20));
         std::filesystem::copy_file(original / "credentials.key", target / "credentials.key");
       },
       kMachine},
      {"a damaged key file",
       [](const ScratchFolder& original, const ScratchFolder& target) {
         std::filesystem::copy_file(original / "credentials.bin", target / "credentials.bin");
         target.Write("credentials.key", "short");
       },
       kMachine},
  };
  ScratchFolder original;
  // The temporary store ends with this statement, before the cases copy its files.
  ASSERT_TRUE(engine::CredentialStore(original.Path(), kMachine).Set("password", "secret-value"));
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ScratchFolder target;
    test.damage(original, target);
    // Log lines pile up over the cases, so the count has to grow to show that this one logged
    // something; the text alone could come from an earlier case.
    auto lines_before = testing_support::LoggedLines().size();
    engine::CredentialStore store(target.Path(), test.machine);
    EXPECT_FALSE(store.Has("password"));
    EXPECT_GT(testing_support::LoggedLines().size(), lines_before);
    EXPECT_TRUE(LogMentions("credentials.bin is damaged"));
    EXPECT_FALSE(LogMentions("secret-value"));
    // The damaged file no longer has its old name, which leaves room for the new one that Set
    // writes next.
    EXPECT_FALSE(std::filesystem::exists(target / "credentials.bin"));
    ASSERT_TRUE(store.Set("session", "fresh"));
    // Opened with the case's own machine string, because the store now belongs to that machine.
    EXPECT_EQ(engine::CredentialStore(target.Path(), test.machine).Get("session"), "fresh");
  }
}

TEST(CredentialStore, AFailedWriteKeepsThePreviousValues) {
  ScratchFolder scratch;
  engine::CredentialStore store(scratch.Path(), kMachine);
  ASSERT_TRUE(store.Set("password", "first"));
  // A folder in the temporary file's place makes the write fail.
  std::filesystem::create_directory(engine::OwnerOnlyFile::TemporaryFor(scratch / "credentials.bin"));
  {
    // The failed write must log exactly two errors, and the block limits the count to that one
    // Set.
    testing_support::ExpectLoggedErrors expected(2);
    EXPECT_FALSE(store.Set("password", "second"));
  }
  // Checks memory and disk in turn: the open store must not keep a value it could not write, and
  // the file must still hold the old one.
  EXPECT_EQ(store.Get("password"), "first");
  EXPECT_EQ(engine::CredentialStore(scratch.Path(), kMachine).Get("password"), "first");
}

TEST(CredentialStore, EveryWriteUsesAFreshNonce) {
  ScratchFolder scratch;
  // The folder, machine, name and value are the same in both writes, so any difference between the
  // files comes from the writing itself.
  engine::CredentialStore(scratch.Path(), kMachine).Set("password", "x");
  auto first = ScratchFolder::Read(scratch / "credentials.bin");
  engine::CredentialStore(scratch.Path(), kMachine).Set("password", "x");
  // A fresh nonce every write: the same contents never give the same bytes.
  EXPECT_NE(first, ScratchFolder::Read(scratch / "credentials.bin"));
}

}  // namespace

namespace {

class PlayerCredentials : public testing_support::PlayerFixture {};

TEST_F(PlayerCredentials, LiveInThePlayersFolder) {
  ASSERT_TRUE(engine::CredentialStore::Player().Set("session", "s-1"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "player" / "credentials.bin"));
  // Closing makes the next Player() open the store again, so the value is read from the file and
  // not from memory.
  engine::CredentialStore::ClosePlayer();
  EXPECT_EQ(engine::CredentialStore::Player().Get("session"), "s-1");
}

}  // namespace
