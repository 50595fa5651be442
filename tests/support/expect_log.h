#pragma once
// Every test fails on an error it did not expect. A test that provokes one on
// purpose says so with ExpectLoggedErrors, which also checks that it came.
#include <string>
#include <vector>

namespace testing_support {

class ExpectLoggedErrors {
 public:
  // At least `minimum` errors must be logged before this goes out of scope;
  // each must contain `fragment` when it is not empty.
  explicit ExpectLoggedErrors(int minimum = 1, std::string fragment = {});
  ~ExpectLoggedErrors();
  ExpectLoggedErrors(const ExpectLoggedErrors&) = delete;
  ExpectLoggedErrors& operator=(const ExpectLoggedErrors&) = delete;

  const std::vector<std::string>& Lines() const;

 private:
  int minimum_ = 1;
  std::string fragment_;
};

// Lines logged at any level during the current test, "tag - text".
const std::vector<std::string>& LoggedLines();

}  // namespace testing_support
