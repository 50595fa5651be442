/*
 * Logs once at each of four levels and checks that just the error and the exception count, with
 * the tag put before the formatted text.
 */
#include <gtest/gtest.h>

#include "engine/services/log.h"
#include "support/expect_log.h"

TEST(Log, CountsErrorsAndExceptionsOnly) {
  testing_support::ExpectLoggedErrors expected(2);
  engine::Log::Info("Test", "plain {}", 1);
  engine::Log::Warning("Test", "careful");
  engine::Log::Error("Test", "broken {}", "thing");
  engine::Log::Exception("Test", std::runtime_error("thrown"));
  EXPECT_EQ(engine::Log::ErrorCount(), 2);
  EXPECT_EQ(expected.Lines().front(), "Test - broken thing");
}
