#pragma once
// A picture in the world, centred on its node (or on `pivot`), in world
// units: platforms, health bars, marks and props. Its size is the picture's
// own (100 pixels a unit) until set. Sliced pictures keep their borders at
// that scale while the middle stretches; tiled ones repeat the picture at its
// own size, cut at the far edges.
#include <string>

#include "engine/render/world_order.h"
#include "engine/ui/graphic.h"

namespace engine {

class SpriteRenderer : public Graphic, public WorldOrder {
 public:
  QC_COMPONENT(SpriteRenderer)
  SpriteRenderer() { raycast_target_ = false; }
  enum class Mode { Simple, Sliced, Tiled };
  static constexpr float kPixelsPerUnit = 100;

  // A picture of the sprite cache ("art/props/crate"); empty draws nothing,
  // or a flat colour when `solid` is set.
  void SetSprite(std::string path) { sprite_ = std::move(path); }
  const std::string& SpriteName() const { return sprite_; }
  void SetSolid(bool solid) { solid_ = solid; }
  Mode GetMode() const { return mode_; }
  void SetMode(Mode mode) { mode_ = mode; }
  // World units; (0, 0) means the picture's own size.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  // The point of the picture on the node, 0-1 each way (0.5, 0.5: the centre).
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  bool FlipX() const { return flip_x_; }
  bool FlipY() const { return flip_y_; }
  void SetFlip(bool x, bool y) { flip_x_ = x, flip_y_ = y; }
  // The size drawn, in world units.
  Vec2 DrawnSize() const;

  void Draw(DrawList& list, const Affine& world, Color tint) override;

 private:
  std::string sprite_;
  Mode mode_ = Mode::Simple;
  Vec2 size_;
  Vec2 pivot_{0.5f, 0.5f};
  bool flip_x_ = false, flip_y_ = false;
  bool solid_ = false;
};

}  // namespace engine
