#pragma once
// A picture on a node's rectangle: simple (stretched), sliced (nine-slice
// borders from the picture's slice data keep their size), tiled, or filled
// (horizontal or vertical or radial, by `fill_amount`; a radial fill sweeps
// clockwise from twelve o'clock). No sprite draws
// nothing (but a plain colour when `solid` is set).
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

struct Sprite;

class Image : public Graphic {
 public:
  QC_COMPONENT(Image)
  enum class Mode { Simple, Sliced, Tiled, Filled };
  enum class Fill { Horizontal, Vertical, Radial };

  // A picture by asset path without extension ("ui/button_gold"), loaded on
  // first use; empty for none.
  void SetSprite(std::string path);
  const std::string& SpriteName() const { return sprite_; }
  bool HasSprite() const { return !sprite_.empty(); }
  Mode GetMode() const { return mode_; }
  void SetMode(Mode mode) { mode_ = mode; }
  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount);  // clamped to 0-1
  void SetFill(Fill fill, bool from_end = false);
  // Draw a flat colour when there is no sprite (overlays, carets, selections).
  void SetSolid(bool solid) { solid_ = solid; }
  // Keeps the picture's aspect inside the rectangle.
  void SetPreserveAspect(bool preserve) { preserve_aspect_ = preserve; }
  // Drawn without blending: for full-screen opaque backdrops.
  void SetOpaque(bool opaque) { opaque_ = opaque; }
  // Sizes the node to the picture's own pixel size.
  void SetNativeSize();

  void Draw(DrawList& list, const Affine& world, Color tint) override;

 private:
  std::string sprite_;
  Mode mode_ = Mode::Simple;
  Fill fill_ = Fill::Horizontal;
  bool fill_from_end_ = false;
  float fill_amount_ = 1;
  bool solid_ = false;
  bool preserve_aspect_ = false;
  bool opaque_ = false;
};

}  // namespace engine
