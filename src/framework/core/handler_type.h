#pragma once
// What a controller's handler answers: a view's UI event, a server push or
// a refresh of the view.
#include <cstdint>

namespace framework {

enum class HandlerType : int32_t {
  EVN_VIEW_HANDLER = 0,
  EVN_PUSH_HANDLER = 1,
  EVN_UPDATEUI_HANDLER = 2,
};

}  // namespace framework
