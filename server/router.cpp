/*
 * Keeps one table by run code and one by opcode, and answers lookups with null when nothing
 * matches. A second handler for a run code throws, as emplace keeps the first; a second for an
 * opcode replaces it.
 */
#include "server/router.h"

#include <stdexcept>

namespace server {

void Router::Add(std::string_view run_code, Access access, Handler handler) {
  if (!routes_.emplace(std::string(run_code), Route{access, std::move(handler)}).second) {
    throw std::logic_error("two handlers for " + std::string(run_code));
  }
}

void Router::AddOperation(std::uint8_t opcode, Handler handler) { operations_[opcode] = std::move(handler); }

const Router::Route* Router::Find(std::string_view run_code) const {
  auto found = routes_.find(run_code);
  return found == routes_.end() ? nullptr : &found->second;
}

const Router::Handler* Router::FindOperation(std::uint8_t opcode) const {
  auto found = operations_.find(opcode);
  return found == operations_.end() ? nullptr : &found->second;
}

}  // namespace server
