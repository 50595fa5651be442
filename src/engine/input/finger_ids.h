#pragma once
// Turns the system's finger ids, which may be any 64-bit number (large,
// negative, or reused once a finger lifts), into the small positive pointer
// ids the event system uses: 0 is the mouse and -1 a key binding's finger,
// so no finger may land there. A finger that goes down takes the lowest free
// id from 1 on and keeps it until it goes up.
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class FingerIds {
 public:
  // The id of a finger that has just gone down (its old one if it is down).
  int Down(int64_t finger);
  // The id of a finger that is down; none for a finger never seen going down.
  std::optional<int> Find(int64_t finger) const;
  // The id of a finger that has just gone up, which is free again after.
  std::optional<int> Up(int64_t finger);
  // Every finger lifts at once (the window lost the touch screen).
  void Clear() { down_.clear(); }

 private:
  struct Entry {
    int64_t finger = 0;
    int pointer = 0;
  };
  std::vector<Entry> down_;  // a handful of fingers at most
};

}  // namespace engine
