#pragma once
// Children side by side, left to right (see LinearLayout). Element <row>.
#include "engine/ui/linear_layout.h"

namespace engine {

class RowLayout : public LinearLayout {
 public:
  QC_COMPONENT(RowLayout)
  RowLayout() : LinearLayout(Axis::kHorizontal) {}
};

}  // namespace engine
