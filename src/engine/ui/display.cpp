/*
 * Turns the scene tree into one draw list a frame and hands it to the renderer. Frame fits the
 * canvases, walks the sorted top-level nodes through DrawNode and then submits. Graphics under a
 * canvas draw into the list during the walk, while world graphics wait in world_draws_ until
 * DrawWorld sorts and draws them. The walk also records the nodes it does not skip, and DrawOrder
 * hands these out later with destroyed ones removed.
 */
#include "engine/ui/display.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/world_order.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace engine {

Display::Display(Renderer& renderer) : renderer_(renderer) {}

const std::vector<Node*>& Display::DrawOrder() const {
  // Rebuilt only when a drawn node has gone since, so that a caller may walk
  // the order while it hit-tests.
  if (std::any_of(draw_order_.begin(), draw_order_.end(), [](const auto& node) { return !node; })) {
    // The handles tell which nodes are gone; the raw pointers are then rebuilt from those left, in
    // the same back-to-front order.
    std::erase_if(draw_order_, [](const auto& node) { return !node; });
    live_order_.clear();
    for (const auto& node : draw_order_) live_order_.push_back(node.Get());
  }
  return live_order_;
}

std::vector<Node*> Display::Layers() {
  struct Layer {
    Node* node;
    int order;
    int index;
  };
  std::vector<Layer> layers;
  Runtime& runtime = Runtime::Current();
  int index = 0;
  auto add_scene = [&](Scene& scene) {
    for (const auto& root : scene.Root().Children()) {
      Canvas* canvas = root->GetComponent<Canvas>();
      // World objects (no canvas) draw below every canvas.
      layers.push_back({root.get(), canvas ? canvas->SortOrder() : -1000000, index++});
    }
  };
  for (const auto& scene : runtime.Scenes()) add_scene(*scene);
  add_scene(runtime.Persistent());
  // The sort must be stable: roots with equal order keep the sequence they were added in, with
  // those of the persistent scene last.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Layer& a, const Layer& b) { return a.order < b.order; });
  std::vector<Node*> nodes;
  for (auto& layer : layers) nodes.push_back(layer.node);
  return nodes;
}

void Display::FitCanvases() {
  int width = renderer_.Width(), height = renderer_.Height();
  Input::SetScreenSize(width, height);
  view_.width = width;
  view_.height = height;
  view_.center = {};
  // For a 960 x 540 window the scale is 0.5, so one world unit covers 50 pixels.
  view_.pixels_per_unit = Canvas::kPixelsPerUnit * Canvas::ScaleFor(width, height);
  for (Canvas* canvas : Runtime::Current().FindAll<Canvas>()) canvas->Fit(width, height);
}

void Display::Frame() {
  FitCanvases();

  View world_view = view_;
  if (Camera* camera = Camera::Main()) world_view = camera->ViewFor(renderer_.Width(), renderer_.Height());
  step_progress_ = Runtime::Current().FixedStepProgress();

  list_.Reset(view_);
  list_.SetSplitsPictures(renderer_.SplitsPictures());
  draw_order_.clear();
  live_order_.clear();
  for (Node* layer : Layers()) {
    if (!layer->ActiveInHierarchy()) continue;
    bool world = layer->GetComponent<Canvas>() == nullptr;
    // World roots carry a very low order and come first, so the first active canvas ends the world
    // pass; the check after the loop ends it when no canvas follows.
    if (!world && collecting_world_) DrawWorld();
    if (world && !collecting_world_) {
      collecting_world_ = true;
      list_.SetView(world_view);
    }
    DrawNode(*layer, {}, Color::White());
  }
  if (collecting_world_) DrawWorld();
  list_.TrimHidden();
  const auto submit_start = std::chrono::steady_clock::now();
  renderer_.Clear(background);
  renderer_.Draw(list_);
  renderer_.Present();
  last_submit_seconds_ =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - submit_start).count();
}

void Display::DrawNode(Node& node, const Affine& parent, Color tint) {
  if (!node.ActiveInHierarchy()) return;
  Vec2 scale = node.Scale();
  if (scale.x == 0 || scale.y == 0) return;  // collapsed: alive, not drawn
  Affine world =
      parent * (collecting_world_ ? RigidBody::DrawnLocalMatrix(node, step_progress_) : node.LocalMatrix());
  if (auto* group = node.GetComponent<CanvasGroup>(); group && group->Enabled()) {
    // The product is passed on to the children: a group at 0.5 inside another at 0.5 draws at
    // 0.25.
    tint = tint.WithAlpha(tint.a * group->Alpha());
    if (tint.a <= 0) return;  // faded out: not drawn, and not hit either
  }
  draw_order_.emplace_back(&node);
  live_order_.push_back(&node);
  for (const auto& component : node.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (!graphic || !graphic->Enabled()) continue;
    if (collecting_world_) {
      auto* sorted = dynamic_cast<WorldOrder*>(graphic);
      // World graphics only queue here, with matrix and tint stored by value, since their sorting
      // order can cut across the hierarchy.
      world_draws_.push_back({graphic, world, tint, sorted ? sorted->SortingOrder() : 0});
    } else {
      graphic->Draw(list_, world, tint);
    }
  }
  // A mask clips its children to its rectangle (on screen, axis-aligned).
  auto* mask = node.GetComponent<RectMask>();
  bool clipping = mask && mask->Enabled();
  if (clipping) {
    Rect local = node.LocalRect();
    // A mirroring transform can swap the corners, so the smaller coordinate and the absolute
    // difference keep the rectangle's size from going negative.
    Vec2 a = view_.ToPixels(world.Apply(local.Min())), b = view_.ToPixels(world.Apply(local.Max()));
    list_.PushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
  }
  for (const auto& child : node.Children()) DrawNode(*child, world, tint);
  if (clipping) list_.PopClip();
}

void Display::DrawWorld() {
  // Graphics of equal order stay in the order of the walk because the sort is stable.
  std::stable_sort(world_draws_.begin(), world_draws_.end(),
                   [](const WorldDraw& a, const WorldDraw& b) { return a.order < b.order; });
  for (const WorldDraw& draw : world_draws_) draw.graphic->Draw(list_, draw.world, draw.tint);
  // The queue holds raw graphic pointers, so it is emptied within the frame that filled it.
  world_draws_.clear();
  collecting_world_ = false;
  list_.SetView(view_);
}

}  // namespace engine
