#pragma once
// Base of everything drawn in the node tree: a colour, whether it catches
// the pointer, and the quads it adds to the frame. Drawing follows the
// hierarchy: parents first, then children in order.
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class DrawList;

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
  // Whether the pointer hits this graphic (and so the node's handlers).
  bool RaycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool target) { raycast_target_ = target; }
  // Adds this graphic's quads; `world` is the node's world transform and
  // `tint` the product of the colours of enclosing groups.
  virtual void Draw(DrawList& list, const Affine& world, Color tint) = 0;
  // Whether a point in the node's local units hits; by default its rectangle.
  virtual bool HitTest(Vec2 local) const;

 protected:
  Color color_ = Color::White();
  bool raycast_target_ = true;
};

}  // namespace engine
