#pragma once
// An axis-aligned box in its node's space, centred on the offset.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  QC_COMPONENT(BoxCollider)
  Vec2 Size() const { return size_; }  // local units
  void SetSize(Vec2 size) { size_ = size; }
  Shape LocalShape() const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
