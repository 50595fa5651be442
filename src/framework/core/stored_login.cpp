/*
 * Answers whether a login is stored by asking one replaceable callback, called afresh at each
 * Present.
 */
#include "framework/core/stored_login.h"

#include <utility>

namespace framework {
namespace {

// The function-local static is built on first use, so SetCheck works even while other statics are
// still being initialised.
std::function<bool()>& Check() {
  static std::function<bool()> check;
  return check;
}

}  // namespace

bool StoredLogin::Present() { return Check() && Check()(); }
void StoredLogin::SetCheck(std::function<bool()> check) { Check() = std::move(check); }

}  // namespace framework
