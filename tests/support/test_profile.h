#pragma once
// A player's folder of the running test's own, so that tests run side by side
// (shards of one binary, or two builds testing at once) never share
// preferences or secrets. The folders live under one root of this process,
// removed when the process ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

inline const std::filesystem::path& TestProfileRoot() {
  // Held for the whole process (never destroyed), so the exit handler can
  // still read it.
  static const auto* root = [] {
    const auto* path = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                                 ("quillcrest-tests-" + std::to_string(::getpid())));
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(TestProfileRoot(), ignored);
    });
    return path;
  }();
  return *root;
}

inline std::filesystem::path TestProfile() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "-" + test->name();
  std::replace(name.begin(), name.end(), '/', '-');
  return TestProfileRoot() / name;
}

}  // namespace testing_support
