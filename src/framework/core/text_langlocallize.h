#pragma once
// Three fixed Vietnamese notices, for screens that must speak before the
// localisation table is read.
#include <cstdint>
#include <string_view>

namespace framework {

class TextLanglocallize {
 public:
  enum class KEY_LANG : int32_t { THONG_BAO = 0, NOT_CONNECTED = 1, LOAD_DATA_ERROR = 2, NO_DATA = 3 };

  // The notice of `key`; the empty text for THONG_BAO and any other key.
  static std::string_view GetText(KEY_LANG key);
};

}  // namespace framework
