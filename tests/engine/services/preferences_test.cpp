/*
 * Checks the store of typed player settings kept in one JSON file. Setters change the values in
 * memory, Save writes them all to disk, and a new Preferences on the same path shows what was
 * really stored. Values are kept by type, so asking for another type gives the caller's fallback.
 * A damaged file is moved aside and the store starts empty, while a failed save keeps the changes
 * for another try. The player's own store is shared, and ClosePlayer saves it.
 */
#include "engine/services/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>

#include "engine/scratch_folder.h"
#include "support/expect_log.h"

namespace {

using testing_support::ScratchFolder;

TEST(Preferences, TypedValuesSurviveASaveAndAReopen) {
  ScratchFolder scratch;
  auto file = scratch / "preferences.json";
  {
    engine::Preferences preferences(file);
    preferences.SetInt("level", -7);
    // This is 2^24, a large whole number that a float holds exactly; it must come back without
    // rounding and still as a decimal.
    preferences.SetFloat("user_id", 16777216.0f);
    preferences.SetFloat("VolumMusic", 1.0f);  // a whole decimal must stay a decimal
    preferences.SetText("uname", "người chơi");
    preferences.SetText("empty", "");
    // Readable before any save.
    EXPECT_EQ(preferences.GetInt("level"), -7);
    EXPECT_TRUE(preferences.HasUnsavedChanges());
    ASSERT_TRUE(preferences.Save());
    EXPECT_FALSE(preferences.HasUnsavedChanges());
  }
  engine::Preferences reopened(file);
  // The fallbacks here differ from the stored values, so a lost key would show up as 3, 0.4 or
  // "x".
  EXPECT_EQ(reopened.GetInt("level", 3), -7);
  EXPECT_EQ(reopened.GetFloat("user_id"), 16777216.0f);
  EXPECT_EQ(reopened.GetFloat("VolumMusic", 0.4f), 1.0f);
  EXPECT_EQ(reopened.GetText("uname"), "người chơi");
  EXPECT_TRUE(reopened.Has("empty"));
  // An empty text is a stored value like any other, so it wins over the fallback.
  EXPECT_EQ(reopened.GetText("empty", "x"), "");
  struct stat status {};
  ::stat(file.c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(Preferences, MissingKeysAndOtherTypesGiveTheFallback) {
  ScratchFolder scratch;
  engine::Preferences preferences(scratch / "preferences.json");
  EXPECT_EQ(preferences.GetInt("login_type", -1), -1);
  EXPECT_EQ(preferences.GetFloat("VolumSound", 0.4f), 0.4f);
  EXPECT_EQ(preferences.GetText("lang", "en"), "en");
  preferences.SetFloat("money_coin", 5.0f);
  // The stored 5.0 is a whole number, yet it isn't converted: a decimal read as an int or a text
  // counts as missing.
  EXPECT_EQ(preferences.GetInt("money_coin", -1), -1);
  EXPECT_EQ(preferences.GetText("money_coin", "none"), "none");
  // A set replaces the type as well as the value.
  preferences.SetInt("money_coin", 5);
  EXPECT_EQ(preferences.GetInt("money_coin"), 5);
  // The earlier decimal is gone and not merely hidden behind the int, so the key has one type at a
  // time.
  EXPECT_EQ(preferences.GetFloat("money_coin", -1.0f), -1.0f);
}

TEST(Preferences, UnsavedWritesAndDeletesAreNotOnDiskUntilSave) {
  ScratchFolder scratch;
  auto file = scratch / "preferences.json";
  engine::Preferences preferences(file);
  preferences.SetText("password", "old plain value");
  preferences.SetInt("rank", 3);
  preferences.Save();
  preferences.Delete("password");
  preferences.SetInt("rank", 4);
  EXPECT_FALSE(preferences.Has("password"));
  // The temporary object reads the file afresh, so it shows the last save while `preferences`
  // already shows the changes.
  EXPECT_TRUE(engine::Preferences(file).Has("password"));
  EXPECT_EQ(engine::Preferences(file).GetInt("rank"), 3);
  preferences.Save();
  EXPECT_FALSE(engine::Preferences(file).Has("password"));
  EXPECT_EQ(engine::Preferences(file).GetInt("rank"), 4);
}

TEST(Preferences, ADamagedFileIsSetAsideWithOneWarningAndStartsEmpty) {
  // Each is rejected as a whole file. 3000000000 is valid JSON, but larger than 2147483647, the
  // most a 32-bit int can hold.
  const char* damaged_files[] = {
      "{\"ints\": {\"level\": 3",             // cut short
      "[1, 2]",                               // not an object
      "{\"ints\": {\"level\": \"three\"}}",   // wrong type
      "{\"ints\": {\"level\": 3000000000}}",  // out of range
      "{\"floats\": 5}",                      // a section that is not an object
      "\xff\xfe garbage",                     // not text at all
  };
  for (const char* contents : damaged_files) {
    SCOPED_TRACE(contents);
    ScratchFolder scratch;
    auto file = scratch.Write("preferences.json", contents);
    auto lines_before = testing_support::LoggedLines().size();
    // The file is read and set aside here in the constructor, before any value is asked for.
    engine::Preferences preferences(file);
    EXPECT_FALSE(preferences.Has("level"));
    ASSERT_EQ(testing_support::LoggedLines().size(), lines_before + 1);
    EXPECT_NE(testing_support::LoggedLines().back().find("damaged"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file));
    // The damaged copy is kept beside the new file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 1);
    preferences.SetInt("level", 1);
    EXPECT_TRUE(preferences.Save());
    // Starting empty must not block later saves: a new file appears under the old name and can be
    // read back.
    EXPECT_EQ(engine::Preferences(file).GetInt("level"), 1);
  }
}

TEST(Preferences, SectionsOfALaterVersionAreKept) {
  ScratchFolder scratch;
  // "lists" is not one of the sections for ints, floats or texts. A save that wrote only the known
  // ones would drop it, and the player would lose that data after running an older build.
  auto file = scratch.Write("preferences.json", R"({"ints": {"rank": 2}, "lists": {"recent": [1, 2]}})");
  engine::Preferences preferences(file);
  EXPECT_EQ(preferences.GetInt("rank"), 2);
  preferences.SetInt("rank", 3);
  ASSERT_TRUE(preferences.Save());
  auto saved = ScratchFolder::Read(file);
  EXPECT_NE(saved.find("\"lists\""), std::string::npos);
  EXPECT_NE(saved.find("\"recent\""), std::string::npos);
  EXPECT_EQ(engine::Preferences(file).GetInt("rank"), 3);
}

TEST(Preferences, NonFiniteDecimalsAreRefused) {
  ScratchFolder scratch;
  engine::Preferences preferences(scratch / "preferences.json");
  // Two errors are expected because each of the two calls below is refused and logged on its own.
  testing_support::ExpectLoggedErrors expected(2, "not a finite number");
  preferences.SetFloat("volume", std::nanf(""));
  preferences.SetFloat("volume", INFINITY);
  // Refusing the value must not leave the key behind with some replacement; JSON has no way to
  // write NaN or infinity.
  EXPECT_FALSE(preferences.Has("volume"));
}

TEST(Preferences, AFailedSaveKeepsTheChangesForALaterTry) {
  ScratchFolder scratch;
  auto folder = scratch / "gone";
  std::filesystem::create_directory(folder);
  engine::Preferences preferences(folder / "preferences.json");
  preferences.SetInt("rank", 9);
  // Plain remove works only on an empty folder, which this is, as nothing has been saved so far.
  std::filesystem::remove(folder);
  {
    testing_support::ExpectLoggedErrors expected(1, "cannot write");
    EXPECT_FALSE(preferences.Save());
  }
  // The changes stay marked as unsaved, so the second Save below really writes and doesn't take
  // the work as done.
  EXPECT_TRUE(preferences.HasUnsavedChanges());
  std::filesystem::create_directory(folder);
  EXPECT_TRUE(preferences.Save());
  EXPECT_EQ(engine::Preferences(folder / "preferences.json").GetInt("rank"), 9);
}

// The fixture supplies a scratch player folder, so the shared store is opened there and not in the
// real one.
class PlayerPreferences : public testing_support::PlayerFixture {};

TEST_F(PlayerPreferences, LiveInThePlayersFolderAndAreSavedWhenClosed) {
  engine::Preferences::Player().SetText("lang", "vn");
  // No Save is called before this, so the file checked below can only come from the closing
  // itself. The next call to Player then opens the store again.
  engine::Preferences::ClosePlayer();
  EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "player" / "preferences.json"));
  EXPECT_EQ(engine::Preferences::Player().GetText("lang"), "vn");
}

}  // namespace
