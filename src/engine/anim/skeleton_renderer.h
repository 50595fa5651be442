#pragma once
// A skeleton in the world: drawn with the world's view, a rig unit 1/100 of
// a world unit unless set (the hero rig's 310 units stand 3.1 tall; scale
// the node for a smaller hero). Facing is the mirror flag, so labels and
// bars beside it never turn.
#include "engine/anim/skeleton_view.h"

namespace engine {

class SkeletonRenderer : public SkeletonView {
 public:
  QC_COMPONENT(SkeletonRenderer)
  static constexpr float kDefaultUnits = 0.01f;
  SkeletonRenderer() { units_ = kDefaultUnits; }
};

}  // namespace engine
