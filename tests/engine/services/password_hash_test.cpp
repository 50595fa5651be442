/*
 * Checks that a password hash hides the password, differs on each call and still verifies only the
 * right password.
 */
#include "engine/services/password_hash.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordHash, VerifiesOnlyTheRightPasswordAndSaltsEachHash) {
  std::string hash = engine::PasswordHash::Make("correct horse");
  EXPECT_EQ(hash.find("correct horse"), std::string::npos);
  EXPECT_TRUE(engine::PasswordHash::Verify(hash, "correct horse"));
  EXPECT_FALSE(engine::PasswordHash::Verify(hash, "correct horsE"));
  EXPECT_FALSE(engine::PasswordHash::Verify(hash, ""));
  EXPECT_NE(engine::PasswordHash::Make("correct horse"), hash) << "a new salt every time";
  // Text that isn't a hash counts as a mismatch, even when both hash and password are empty.
  EXPECT_FALSE(engine::PasswordHash::Verify("not a hash", "correct horse"));
  EXPECT_FALSE(engine::PasswordHash::Verify("", ""));
}

}  // namespace
