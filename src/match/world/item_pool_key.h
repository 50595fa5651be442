#pragma once
// The pool key of a map item's object: each pickup has its own, both boxes
// share one (the box object carries both looks), and an item type the match
// does not know looks like the heal pickup.
#include <cstdint>

#include "framework/data/enum_define.h"

namespace Ravok::Controller {

EnumDefine::ObjectName ItemPoolKey(uint8_t item_type);

}  // namespace Ravok::Controller
