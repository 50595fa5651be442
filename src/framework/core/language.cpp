/*
 * Looks words up in a single process-wide table, created empty on first use.
 */
#include "framework/core/language.h"

#include <utility>

namespace framework {
namespace {

std::map<std::string, std::string, std::less<>>& Table() {
  static std::map<std::string, std::string, std::less<>> table;
  return table;
}

}  // namespace

std::string Language::GetKey(std::string_view key) {
  auto found = Table().find(key);
  return found == Table().end() ? std::string(key) : found->second;
}

// The new table replaces the old one whole, so keys it lacks fall back to themselves.
void Language::SetTable(std::map<std::string, std::string, std::less<>> table) { Table() = std::move(table); }

}  // namespace framework
