/*
 * Keeps a list of the fingers now down with their pointer ids: Down adds an entry, Find reads it
 * and Up removes it, which frees the id.
 */
#include "engine/input/finger_ids.h"

#include <algorithm>

namespace engine {

int FingerIds::Down(int64_t finger) {
  if (auto known = Find(finger)) return *known;
  int pointer = 1;
  // Tries ids upward until no entry has it: with 1 and 3 taken, the new finger gets 2.
  while (
      std::any_of(down_.begin(), down_.end(), [&](const Entry& entry) { return entry.pointer == pointer; }))
    ++pointer;
  down_.push_back({finger, pointer});
  return pointer;
}

std::optional<int> FingerIds::Find(int64_t finger) const {
  for (const Entry& entry : down_)
    if (entry.finger == finger) return entry.pointer;
  return std::nullopt;
}

std::optional<int> FingerIds::Up(int64_t finger) {
  auto it =
      std::find_if(down_.begin(), down_.end(), [&](const Entry& entry) { return entry.finger == finger; });
  if (it == down_.end()) return std::nullopt;
  int pointer = it->pointer;
  down_.erase(it);
  return pointer;
}

}  // namespace engine
