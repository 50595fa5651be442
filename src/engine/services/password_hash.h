#pragma once
// Password hashes for stored accounts: a salted, deliberately slow hash in a
// self-describing text (algorithm, cost and salt inside), so that a stolen
// file gives no passwords and the cost can rise later without breaking the
// hashes already stored.
#include <string>
#include <string_view>

namespace engine {

struct PasswordHash {
  // Throws when the hash cannot be made (out of memory).
  static std::string Make(std::string_view password);
  // False for a wrong password and for a text that is no hash of ours.
  static bool Verify(std::string_view hash, std::string_view password);
};

}  // namespace engine
