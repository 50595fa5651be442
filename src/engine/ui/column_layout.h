#pragma once
// Children stacked top to bottom (see LinearLayout). Element <column>.
#include "engine/ui/linear_layout.h"

namespace engine {

class ColumnLayout : public LinearLayout {
 public:
  QC_COMPONENT(ColumnLayout)
  ColumnLayout() : LinearLayout(Axis::kVertical) {}
};

}  // namespace engine
