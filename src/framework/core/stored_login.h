#pragma once
// Whether the client configuration holds a user name and a password to log in
// again with; the configuration fills the check in at start. Without a check
// nothing is stored. Main thread only.
#include <functional>

namespace framework {

class StoredLogin {
 public:
  static bool Present();
  static void SetCheck(std::function<bool()> check);
};

}  // namespace framework
