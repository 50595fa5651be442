#pragma once
// The balances an answer reports, by name, since answers give coin, ruby and
// gem in differing orders:
//
//   BalanceUpdate{.coin = answer.Gold, .ruby = answer.Ruby}.Apply();
//
// Applying replaces each cached balance by a value of 0 or more and keeps it
// for a negative one (the server's "unchanged") or one left out, then tells
// the views to refresh their profile and balances. Main thread only.
#include <cstdint>

namespace framework {

struct BalanceUpdate {
  static constexpr std::int64_t kKeep = -1;

  std::int64_t coin = kKeep;
  std::int64_t ruby = kKeep;
  std::int64_t gem = kKeep;

  void Apply() const;
};

}  // namespace framework
