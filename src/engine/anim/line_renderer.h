#pragma once
// A polyline of any number of points (an aim arc of 20 and more), drawn as
// one quad a segment of even width. Neighbouring quads share their corners
// on the bisector of the bend, so the line has no gaps or overlaps at its
// joints. Points are in world units unless `world_space` is off, when they
// follow the node.
#include <array>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

class LineRenderer : public Graphic {
 public:
  QC_COMPONENT(LineRenderer)
  LineRenderer() { raycast_target_ = false; }

  void SetPositions(std::vector<Vec2> points) { points_ = std::move(points); }
  const std::vector<Vec2>& Positions() const { return points_; }
  void SetPositionCount(size_t count) { points_.resize(count); }
  size_t PositionCount() const { return points_.size(); }
  void SetPosition(size_t index, Vec2 point);  // ignored past the count
  float Width() const { return width_; }
  void SetWidth(float width) { width_ = width; }
  bool WorldSpace() const { return world_space_; }
  void SetWorldSpace(bool world) { world_space_ = world; }

  // The corners of every segment's quad (lower left, lower right, upper
  // right, upper left along the line), in the points' space.
  std::vector<std::array<Vec2, 4>> Quads() const;

  void Draw(DrawList& list, const Affine& world, Color tint) override;
  void Bind(Binder& binder) override;

 private:
  std::vector<Vec2> points_;
  float width_ = 0.1f;  // units
  bool world_space_ = true;
};

}  // namespace engine
