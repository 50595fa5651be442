#pragma once
// What the accept-play controller may call on its popup.
#include "framework/core/i_view.h"

namespace lobby {

class IAcceptPlayView : public framework::IView {};

}  // namespace lobby
