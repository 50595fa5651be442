/*
 * Checks the lookup of texts by key in one JSON file per language, and what happens when a key, a
 * file or a listener is missing. Each test builds a Localisation over a scratch folder, and
 * SetLanguage picks the table that Term then reads. A language that can't be loaded leaves the
 * current one in place, while a successful change is passed on to the subscribed listeners.
 * Warnings and errors are checked through the captured log.
 */
#include "engine/services/localisation.h"

#include <gtest/gtest.h>

#include "engine/scratch_folder.h"
#include "support/expect_log.h"

namespace {

using testing_support::ScratchFolder;

class LocalisationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("English.json", R"({"COMMON_BUTTON_OK": "OK", "NETWORK_LOST": "Lost the connection"})");
    folder_.Write("Vietnamese.json",
                  R"({"COMMON_BUTTON_OK": "Đồng ý", "NETWORK_LOST": "Mất kết nối được tới máy chủ"})");
  }
  ScratchFolder folder_;
};

TEST_F(LocalisationTest, LooksUpTermsInTheCurrentLanguage) {
  engine::Localisation texts(folder_.Path());
  // The names come from the files in the folder, without their extension.
  EXPECT_EQ(texts.Languages(), (std::vector<std::string>{"English", "Vietnamese"}));
  ASSERT_TRUE(texts.SetLanguage("English"));
  EXPECT_EQ(texts.Language(), "English");
  EXPECT_EQ(texts.Term("COMMON_BUTTON_OK"), "OK");
  ASSERT_TRUE(texts.SetLanguage("Vietnamese"));
  EXPECT_EQ(texts.Term("NETWORK_LOST"), "Mất kết nối được tới máy chủ");
  EXPECT_TRUE(texts.HasTerm("COMMON_BUTTON_OK"));
  EXPECT_EQ(texts.Keys(), (std::vector<std::string>{"COMMON_BUTTON_OK", "NETWORK_LOST"}));
}

TEST_F(LocalisationTest, AMissingTermShowsItsKeyWithOneWarningALanguage) {
  engine::Localisation texts(folder_.Path());
  texts.SetLanguage("English");
  // The log may already hold lines from earlier tests, so only the growth from this point is
  // compared.
  auto before = testing_support::LoggedLines().size();
  EXPECT_EQ(texts.Term("SHOP_TITLE"), "SHOP_TITLE");
  EXPECT_EQ(texts.Term("SHOP_TITLE"), "SHOP_TITLE");
  EXPECT_FALSE(texts.HasTerm("SHOP_TITLE"));
  ASSERT_EQ(testing_support::LoggedLines().size(), before + 1);
  EXPECT_NE(testing_support::LoggedLines().back().find("no term SHOP_TITLE in English"), std::string::npos);
  // The warning is remembered per language: two lookups in English log one line, and the first in
  // Vietnamese logs another, making before + 2.
  texts.SetLanguage("Vietnamese");
  texts.Term("SHOP_TITLE");
  EXPECT_EQ(testing_support::LoggedLines().size(), before + 2);
}

TEST_F(LocalisationTest, ABrokenFileIsReportedWithItsLineAndKeepsTheLanguage) {
  struct Case {
    const char* name;
    const char* contents;
    const char* fragment;
  };
  // In Broken the colon is missing on the third line, which the message has to name. A null
  // `contents` means that no file is written. "../English" is refused for the name itself, so a
  // language name can't lead out of the folder.
  const Case cases[] = {
      {"Broken", "{\n  \"A\": \"x\",\n  \"B\" \"y\"\n}", "Broken.json:3:"},
      {"Listed", "[\"A\"]", "one object"},
      {"Numbered", "{\"COUNT\": 3}", "COUNT is not a text"},
      {"Absent", nullptr, "no such language file"},
      {"../English", nullptr, "not a language name"},
  };
  engine::Localisation texts(folder_.Path());
  texts.SetLanguage("English");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    if (test.contents) folder_.Write(std::string(test.name) + ".json", test.contents);
    testing_support::ExpectLoggedErrors expected(1, test.fragment);
    EXPECT_FALSE(texts.SetLanguage(test.name));
    // Language and terms are both checked, since a load that failed halfway could keep the name
    // yet lose the table.
    EXPECT_EQ(texts.Language(), "English");
    EXPECT_EQ(texts.Term("COMMON_BUTTON_OK"), "OK");
  }
}

TEST_F(LocalisationTest, ListenersHearEveryChangeUntilTheirSubscriptionEnds) {
  engine::Localisation texts(folder_.Path());
  std::vector<std::string> heard;
  auto first = texts.OnLanguageChanged([&] { heard.push_back("first " + texts.Language()); });
  // Declared apart from its assignment so that the lambda can capture it by reference and reset it
  // during the first call.
  engine::Subscription second;
  second = texts.OnLanguageChanged([&] {
    heard.push_back("second " + texts.Language());
    second.Reset();  // ends itself while being told
  });
  texts.SetLanguage("English");
  texts.SetLanguage("Vietnamese");
  {
    testing_support::ExpectLoggedErrors expected;
    texts.SetLanguage("Klingon");  // a failed change tells nobody
  }
  first.Reset();
  texts.SetLanguage("English");
  // The second listener hears only English because it ended itself there, and doing so didn't
  // disturb the first. The failed change adds nothing, and neither does the last one, as both
  // subscriptions are over by then.
  EXPECT_EQ(heard, (std::vector<std::string>{"first English", "second English", "first Vietnamese"}));
}

TEST_F(LocalisationTest, ASubscriptionMayOutliveTheTable) {
  engine::Subscription subscription;
  {
    engine::Localisation texts(folder_.Path());
    subscription = texts.OnLanguageChanged([] {});
  }
  // The table is already destroyed, so ending the subscription must work without it.
  subscription.Reset();
  EXPECT_FALSE(subscription.Active());
}

}  // namespace
