#pragma once
// Draws the loaded scenes into the renderer: canvases in sort order, each
// tree in hierarchy order, skipping inactive and collapsed (scale 0) nodes,
// with group alpha and clipping. World objects (roots without a canvas) come
// first, through the main camera, ordered by their sorting order, with moving
// bodies shown between physics steps. Also maps window pixels to world units
// for input. The window or the driver calls `Frame` once a frame.
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/handle.h"

namespace engine {

class Graphic;
class Node;
class Renderer;

class Display {
 public:
  explicit Display(Renderer& renderer);
  // Fits the canvases to the renderer's size.
  void FitCanvases();
  // Fits the canvases and draws everything.
  void Frame();
  const View& GetView() const { return view_; }
  // The nodes drawn last frame that are still there, back to front, for hit
  // testing. Kept by handle: a node may be destroyed after it was drawn.
  const std::vector<Node*>& DrawOrder() const;
  // Top-level nodes in drawing order (canvases by sort order).
  static std::vector<Node*> Layers();
  int LastQuadCount() const { return list_.QuadCount(); }
  // The last frame's batches, as handed to the renderer (for reports).
  const DrawList& LastList() const { return list_; }
  // Wall-clock seconds the last frame spent handing its batches to the
  // renderer and presenting them: the drawing itself, not building the batches.
  double LastSubmitSeconds() const { return last_submit_seconds_; }
  Color background = Color::Hex(0x1B1638);

 private:
  void DrawNode(Node& node, const Affine& parent, Color tint);
  void DrawWorld();
  // World graphics of this frame, drawn together in sorting order.
  struct WorldDraw {
    Graphic* graphic;
    Affine world;
    Color tint;
    int order;
  };
  std::vector<WorldDraw> world_draws_;
  bool collecting_world_ = false;
  double step_progress_ = 0;
  double last_submit_seconds_ = 0;
  Renderer& renderer_;
  DrawList list_;
  View view_;
  mutable std::vector<Handle<Node>> draw_order_;
  mutable std::vector<Node*> live_order_;  // the nodes of draw_order_ that are still there
};

}  // namespace engine
