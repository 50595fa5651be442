#pragma once
// What a reward or item cell shows: a picture, an amount, a name and the
// description shown while a finger rests on it. The features make these
// from their own records.
#include <cstdint>
#include <string>

namespace framework {

struct RewardCell {
  std::string icon;         // picture path, "items/arrow_gold"; empty for none
  std::string name;         // text or "@TERM"
  std::string description;  // text or "@TERM"; empty: no description
  int64_t amount = 0;       // shown when above 1
};

}  // namespace framework
