/*
 * Runs the tests with a log sink that sorts each error into expected or unexpected, depending on
 * whether an ExpectLoggedErrors is alive at that moment. A listener empties this shared capture
 * before each test and turns leftover unexpected errors into failures after it. The sink and the
 * listener must both be in place before RUN_ALL_TESTS.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/log.h"
#include "support/expect_log.h"

namespace testing_support {
namespace {

struct LogCapture {
  std::vector<std::string> lines;
  std::vector<std::string> unexpected_errors;
  std::vector<std::string> expected_errors;
  // Counts the live ExpectLoggedErrors objects; above 0, errors go to expected_errors.
  int expecting = 0;
};

LogCapture& Capture() {
  static LogCapture capture;
  return capture;
}

class FailOnLoggedError : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Capture() = {};
    engine::Log::ResetErrorCount();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (const auto& line : Capture().unexpected_errors) ADD_FAILURE() << "unexpected error logged: " << line;
  }
};

}  // namespace

ExpectLoggedErrors::ExpectLoggedErrors(int minimum, std::string fragment) {
  ++Capture().expecting;
  // The list is shared, so errors from an earlier scope in the same test don't count towards this
  // one's minimum.
  Capture().expected_errors.clear();
  minimum_ = minimum;
  fragment_ = std::move(fragment);
}

ExpectLoggedErrors::~ExpectLoggedErrors() {
  --Capture().expecting;
  const auto& got = Capture().expected_errors;
  EXPECT_GE(static_cast<int>(got.size()), minimum_) << "expected an error to be logged";
  // Every expected line must hold the fragment, not just one of them.
  if (!fragment_.empty()) {
    for (const auto& line : got) EXPECT_NE(line.find(fragment_), std::string::npos) << line;
  }
}

const std::vector<std::string>& ExpectLoggedErrors::Lines() const { return Capture().expected_errors; }
const std::vector<std::string>& LoggedLines() { return Capture().lines; }

}  // namespace testing_support

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A test that names no player's folder gets the default one: under a home
  // of this process's own, never the user's, and never another test
  // process's, which may be writing the same files at the same moment.
  char home[] = "/tmp/quillcrest-tests-XXXXXX";
  // Overwrites the X's in place, so `home` names the real folder from here on.
  if (!::mkdtemp(home)) {
    std::perror("quillcrest tests: no scratch home");
    return 1;
  }
  ::setenv("XDG_DATA_HOME", home, 1);
  using testing_support::Capture;
  engine::Log::SetSink([](engine::LogLevel level, std::string_view tag, std::string_view text) {
    std::string line = std::string(tag) + " - " + std::string(text);
    Capture().lines.push_back(line);
    if (level < engine::LogLevel::Error) return;
    (Capture().expecting > 0 ? Capture().expected_errors : Capture().unexpected_errors).push_back(line);
  });
  if (!std::getenv("QC_TEST_VERBOSE")) engine::Log::SetThreshold(engine::LogLevel::Info);
  ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::FailOnLoggedError);
  // Kept until the scratch home is removed; the error code overload stops a failed removal from
  // throwing and losing the result.
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return result;
}
