/*
 * Keeps the groups in one process-wide map, searched by string_view without building a string
 * because the maps compare with std::less<>. SetExtra and AppendExtras hand back a group's
 * existing values, while SetExtras empties it first. Reads do not create a group or key.
 */
#include "framework/core/data_dispatcher.h"

#include <fmt/format.h>

namespace framework {

const std::any* DataDispatcher::Extra::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

DataDispatcher& DataDispatcher::Instance() {
  static DataDispatcher store;
  return store;
}

DataDispatcher::Extra& DataDispatcher::SetExtra(std::string_view group) {
  auto it = extras_.find(group);
  return it != extras_.end() ? it->second : SetExtras(group);
}

DataDispatcher::Extra& DataDispatcher::SetExtras(std::string_view group) {
  // Assigns over an existing entry instead of erasing it, so references to the group stay valid,
  // but pointers to its old values do not.
  return extras_.insert_or_assign(std::string(group), Extra()).first->second;
}

DataDispatcher::Extra& DataDispatcher::AppendExtras(std::string_view group) {
  auto it = extras_.find(group);
  if (it != extras_.end()) return it->second;
  return extras_.emplace(std::string(group), Extra()).first->second;
}

DataDispatcher::Extra* DataDispatcher::GetExtras(std::string_view group) {
  auto it = extras_.find(group);
  // Adding other groups does not move this one, so the pointer holds until Clear.
  return it == extras_.end() ? nullptr : &it->second;
}

std::any DataDispatcher::GetExtra(std::string_view group, std::string_view key,
                                  std::any default_value) const {
  const std::any* value = Find(group, key);
  // Returned whatever its type; the type check is in the typed overload.
  if (value) return *value;
  return default_value;
}

const std::any* DataDispatcher::Find(std::string_view group, std::string_view key) const {
  auto it = extras_.find(group);
  return it == extras_.end() ? nullptr : it->second.Find(key);
}

std::string DataDispatcher::WrongType(std::string_view group, std::string_view key, const std::any& value) {
  // Names the stored type, not the one asked for: text under Home/Tab gives "hand-over value
  // Home/Tab is text, read as another type".
  std::string_view held = value.type() == typeid(bool)           ? "bool"
                          : value.type() == typeid(std::int32_t) ? "int32"
                          : value.type() == typeid(std::string)  ? "text"
                                                                 : "another type";
  return fmt::format("hand-over value {}/{} is {}, read as another type", group, key, held);
}

}  // namespace framework
