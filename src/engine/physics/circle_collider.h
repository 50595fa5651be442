#pragma once
// A circle in its node's space, centred on the offset.
#include "engine/physics/collider.h"

namespace engine {

class CircleCollider : public Collider {
 public:
  QC_COMPONENT(CircleCollider)
  float Radius() const { return radius_; }  // local units
  void SetRadius(float radius) { radius_ = radius; }
  Shape LocalShape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
