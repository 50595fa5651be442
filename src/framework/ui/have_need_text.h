#pragma once
// "have/need" amounts as players read them: the amount held in green when it
// covers the need, in ruby when it falls short; "12/30".
#include <cstdint>
#include <string>

namespace framework {

class HaveNeedText {
 public:
  static std::string Format(int64_t have, int64_t need);
  static bool Enough(int64_t have, int64_t need) { return have >= need; }
};

}  // namespace framework
