/*
 * Turns raw pointer positions into calls on widget components. A press searches the draw order
 * from the top, then picks handlers by walking up from the node it found. These are kept per
 * pointer id until the release, so later moves and the release go to the handlers tied to the
 * press, not to whatever lies under the pointer by then. Moves and releases for an id that has not
 * gone down are ignored.
 */
#include "engine/ui/event_system.h"

#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/display.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_target.h"

namespace engine {
namespace {

EventSystem* current = nullptr;

// The nearest component at or above `node` that handles `kind`.
Component* TargetFor(Node* node, uint32_t kind) {
  // `kind` may hold several bits, and one match is enough. The components of one node are tried in
  // their order before the parent is looked at.
  for (Node* n = node; n; n = n->Parent())
    for (const auto& c : n->Components()) {
      auto* target = dynamic_cast<PointerTarget*>(c.get());
      if (target && c->Enabled() && (target->PointerKinds() & kind)) return c.get();
    }
  return nullptr;
}

template <typename Call>
void Send(const Handle<Component>& component, Call call) {
  if (!component) return;
  auto* target = dynamic_cast<PointerTarget*>(component.Get());
  if (!target) return;
  // A handler that throws is logged and left, so the calling method still finishes its own steps
  // and sends any later events.
  try {
    call(*target);
  } catch (const std::exception& error) {
    Log::Error("Input", "a pointer event on '{}' failed: {}", component->GetNode().Name(), error.what());
  }
}

}  // namespace

bool EventSystem::Interactable(const Node& node) {
  // One non-interactable group anywhere above is enough; an interactable group nested inside it
  // does not undo that.
  for (const Node* up = &node; up; up = up->Parent())
    if (auto* group = up->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->Interactable())
      return false;
  return true;
}

EventSystem::EventSystem(Display& display) : display_(display) { current = this; }
EventSystem* EventSystem::Current() { return current; }

Node* EventSystem::HitTest(Vec2 screen) const {
  const View& view = display_.GetView();
  Vec2 world = view.ToWorld(screen);
  const auto& order = display_.DrawOrder();
  // What is drawn last lies on top, so the walk runs backwards and the first hit wins.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Node* node = *it;
    if (!node->IsLive() || !node->ActiveInHierarchy() || node->IsCollapsed()) continue;
    // A group that does not block the pointer lets presses through to what is below.
    bool passes = false;
    for (Node* up = node; up && !passes; up = up->Parent())
      if (auto* group = up->GetComponent<CanvasGroup>(); group && group->Enabled() && !group->BlocksPointer())
        passes = true;
    if (passes || !InsideMasks(*node, world)) continue;
    for (const auto& c : node->Components()) {
      auto* graphic = dynamic_cast<Graphic*>(c.get());
      if (!graphic || !graphic->Enabled() || !graphic->RaycastTarget()) continue;
      // Graphics test points in their node's own units, so the world point is taken back through
      // the node's transform.
      Affine inverse = node->WorldMatrix().Inverse();
      if (graphic->HitTest(inverse.Apply(world))) return node;
    }
  }
  return nullptr;
}

// Only the centre is tested, and `why` is written on failure alone, with the reason of the first
// check that failed.
bool EventSystem::Reachable(Node& node, std::string* why) const {
  auto fail = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (!node.ActiveInHierarchy()) return fail("hidden");
  if (node.IsCollapsed()) return fail("hidden");
  Vec2 center = node.WorldMatrix().Apply(node.LocalRect().Center());
  Vec2 screen = display_.GetView().ToPixels(center);
  const View& view = display_.GetView();
  if (screen.x < 0 || screen.y < 0 || screen.x > view.width || screen.y > view.height)
    return fail("off screen");
  Node* hit = HitTest(screen);
  // A hit on a descendant counts too, since a child drawn over the widget may be what catches the
  // pointer there.
  bool inside = false;
  for (Node* n = hit; n; n = n->Parent())
    if (n == &node) inside = true;
  if (!inside) return fail("covered");
  if (auto* button = node.GetComponent<Button>(); button && !button->Interactable()) return fail("disabled");
  if (!Interactable(node)) return fail("disabled");
  return true;
}

std::vector<Vec2> EventSystem::PointerPositions() const {
  std::vector<Vec2> positions;
  positions.reserve(pointers_.size());
  for (const auto& [id, pointer] : pointers_) positions.push_back(pointer.screen);
  return positions;
}

Vec2 EventSystem::ToCanvas(Vec2 screen) const { return display_.GetView().ToWorld(screen); }

void EventSystem::PointerDown(int pointer, Vec2 screen) {
  Pointer& p = pointers_[pointer];
  Node* hit = HitTest(screen);
  if (press_hook_) press_hook_(hit);
  // Clears whatever an earlier press left under this id. The entry stays even when nothing was
  // hit, so `PointerPositions` still reports the pointer.
  p = {};
  p.pressed = hit;
  p.press_screen = p.screen = screen;
  p.press_world = p.last_world = display_.GetView().ToWorld(screen);
  if (!hit) return;
  PointerEvent event{pointer, screen, p.press_world, {}, p.press_world};
  p.hover_target = TargetFor(hit, PointerTarget::kEnter);
  Send(p.hover_target, [&](PointerTarget& t) { t.OnPointerEnter(event); });
  // The enter event has already gone out by now. Under a non-interactable group `press_target`
  // stays empty, which withholds the down, up and click events.
  if (!Interactable(*hit)) return;
  p.press_target = TargetFor(hit, PointerTarget::kDown | PointerTarget::kClick);
  Send(p.press_target, [&](PointerTarget& t) { t.OnPointerDown(event); });
}

void EventSystem::PointerMove(int pointer, Vec2 screen) {
  auto it = pointers_.find(pointer);
  if (it == pointers_.end()) return;
  it->second.screen = screen;
  if (!it->second.pressed) return;
  Pointer& p = it->second;
  Vec2 world = display_.GetView().ToWorld(screen);
  PointerEvent event{pointer, screen, world, world - p.last_world, p.press_world};
  p.last_world = world;
  // The distance runs from the press, not from the last move, so a slow drag adds up: 9 pixels
  // across and 9 down make about 12.7 and start one, while exactly 12 does not.
  if (!p.dragging && (screen - p.press_screen).Length() > kDragThreshold) {
    Node* pressed = p.pressed.Get();
    p.drag_target = pressed ? TargetFor(pressed, PointerTarget::kBeginDrag | PointerTarget::kDrag) : nullptr;
    if (p.drag_target) {
      p.dragging = true;
      // A drag takes the press from a button: it is not a click any more.
      if (p.press_target && p.press_target != p.drag_target) {
        Send(p.press_target, [&](PointerTarget& t) { t.OnPointerUp(event); });
        p.press_target = nullptr;
      }
      Send(p.drag_target, [&](PointerTarget& t) { t.OnBeginDrag(event); });
    }
  }
  if (p.dragging) {
    Send(p.drag_target, [&](PointerTarget& t) { t.OnDrag(event); });
    return;
  }
  // Leaving the pressed widget shows it released; coming back shows it pressed.
  Node* hit = HitTest(screen);
  bool over = false;
  for (Node* n = hit; n; n = n->Parent())
    if (p.press_target && n == &p.press_target->GetNode()) over = true;
  // Sent on each move short of a drag, not just when the edge is crossed, so handlers must bear
  // repeated enters and exits.
  if (p.press_target) {
    if (!over)
      Send(p.press_target, [&](PointerTarget& t) { t.OnPointerExit(event); });
    else
      Send(p.press_target, [&](PointerTarget& t) { t.OnPointerEnter(event); });
  }
}

void EventSystem::PointerUp(int pointer, Vec2 screen) {
  auto it = pointers_.find(pointer);
  if (it == pointers_.end()) return;
  // The entry is moved out and erased before any handler runs, so handlers already find this
  // pointer gone from `pointers_`.
  Pointer p = std::move(it->second);
  pointers_.erase(it);
  Vec2 world = display_.GetView().ToWorld(screen);
  PointerEvent event{pointer, screen, world, world - p.last_world, p.press_world};
  if (p.dragging) {
    Send(p.drag_target, [&](PointerTarget& t) { t.OnEndDrag(event); });
    return;
  }
  // Up comes before click, and the click also needs the release to land on the target's node or a
  // descendant.
  Send(p.press_target, [&](PointerTarget& t) { t.OnPointerUp(event); });
  Node* hit = HitTest(screen);
  bool over = false;
  for (Node* n = hit; n; n = n->Parent())
    if (p.press_target && n == &p.press_target->GetNode()) over = true;
  if (over) Send(p.press_target, [&](PointerTarget& t) { t.OnPointerClick(event); });
  Send(p.hover_target, [&](PointerTarget& t) { t.OnPointerExit(event); });
}

void EventSystem::Scroll(Vec2 screen, float steps) {
  Node* hit = HitTest(screen);
  if (!hit) return;
  Vec2 world = display_.GetView().ToWorld(screen);
  PointerEvent event{0, screen, world, {}, world, steps};
  Send(TargetFor(hit, PointerTarget::kScroll), [&](PointerTarget& t) { t.OnScroll(event); });
}

}  // namespace engine
