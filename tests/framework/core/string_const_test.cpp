#include "framework/core/string_const.h"

#include <gtest/gtest.h>

#include "engine/services/localisation.h"

namespace {

// The views show these keys through the localisation table, where a missing
// text would show the raw key to the player.
TEST(StringConst, EveryKeyIsItsOwnNameAndHasATextInBothLanguages) {
  EXPECT_EQ(framework::StringConst::COMMON_BUTTON_OK, "COMMON_BUTTON_OK");
  engine::Localisation texts(QC_SOURCE_ASSETS "/lang");
  for (const char* language : {"English", "Vietnamese"}) {
    ASSERT_TRUE(texts.SetLanguage(language));
    for (std::string_view key : framework::StringConst::All) {
      EXPECT_TRUE(texts.HasTerm(key)) << language << " has no text for " << key;
      EXPECT_NE(texts.Term(key), "") << language << " " << key;
    }
  }
}

}  // namespace
