#pragma once
// A skeleton inside a layout (hero showcases, a victory title): a rig unit
// is a design pixel unless set, its origin is the node's pivot, and it is
// drawn, sorted, scaled and hidden with the rest of the interface.
#include "engine/anim/skeleton_view.h"

namespace engine {

class SkeletonGraphic : public SkeletonView {
 public:
  QC_COMPONENT(SkeletonGraphic)
};

}  // namespace engine
