#pragma once
// A polyline of even width: aim arcs, hook ropes, trails. Its points are
// world units and ignore the node's transform (the node only decides whether
// it is drawn, and its sorting order), unless world space is switched off,
// when they are in the node's units and move with it. Corners are mitred so
// the line has no gaps; very sharp corners are cut at twice the width.
#include <cstddef>
#include <vector>

#include "engine/render/world_order.h"
#include "engine/ui/graphic.h"

namespace engine {

class LineRenderer : public Graphic, public WorldOrder {
 public:
  QC_COMPONENT(LineRenderer)
  LineRenderer() { raycast_target_ = false; }

  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }
  size_t PointCount() const { return points_.size(); }
  // New points repeat the last one (or sit at the origin).
  void SetPointCount(size_t count);
  // Throws std::out_of_range past the last point.
  void SetPoint(size_t index, Vec2 point);
  float Width() const { return width_; }  // world units (node units out of world space)
  void SetWidth(float width) { width_ = width; }
  bool WorldSpace() const { return world_space_; }
  void SetWorldSpace(bool world_space) { world_space_ = world_space; }

  void Draw(DrawList& list, const Affine& world, Color tint) override;

 private:
  std::vector<Vec2> points_;
  float width_ = 0.1f;
  bool world_space_ = true;
};

}  // namespace engine
