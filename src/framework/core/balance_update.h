#pragma once
// The balances an answer reports, by name, since answers give coin, ruby and
// gem in differing orders:
//
//   BalanceUpdate{.coin = answer.Gold, .ruby = answer.Ruby}.AppliedTo(balances)
//
// A value of 0 or more replaces its balance; a negative one (or one left out)
// keeps it, as the server sends -1 for "unchanged".
#include <cstdint>

namespace framework {

struct BalanceUpdate {
  struct Balances {
    std::int64_t coin = 0;
    std::int64_t ruby = 0;
    std::int64_t gem = 0;
    bool operator==(const Balances&) const = default;
  };
  static constexpr std::int64_t kKeep = -1;

  std::int64_t coin = kKeep;
  std::int64_t ruby = kKeep;
  std::int64_t gem = kKeep;

  static std::int64_t Merge(std::int64_t current, std::int64_t reported) {
    return reported >= 0 ? reported : current;
  }
  Balances AppliedTo(const Balances& current) const {
    return {Merge(current.coin, coin), Merge(current.ruby, ruby), Merge(current.gem, gem)};
  }
  // Whether applying it changes `current`.
  bool Changes(const Balances& current) const { return AppliedTo(current) != current; }
};

}  // namespace framework
