#pragma once
// A player's folder of the running test's own, so that tests run side by side
// (shards of one binary) never share preferences or secrets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace testing_support {

inline std::filesystem::path TestProfile() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string("quillcrest-") + test->test_suite_name() + "-" + test->name();
  std::replace(name.begin(), name.end(), '/', '-');
  return std::filesystem::temp_directory_path() / name;
}

}  // namespace testing_support
