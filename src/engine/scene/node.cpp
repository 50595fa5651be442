/*
 * Runs the node tree: ownership, the firing of component hooks, and positions and sizes that
 * follow from anchors and parents. A change of activity reaches a node's components through
 * Enliven or Deaden and then passes to its children. Hooks may alter the tree while it is being
 * walked, so the loops that call them go over snapshots of handles and test each handle before
 * use. Destruction runs hooks and invalidates handles first; what is then taken from its owner
 * goes to Runtime::Bury. World transforms are worked out on demand by climbing the parents.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/live_nodes.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"

namespace engine {
namespace {

// Handles, not pointers: a hook may remove a later component, whose handle then tests false, and
// may grow or shrink the vector without upsetting the loop.
std::vector<Handle<Component>> Snapshot(const std::vector<std::unique_ptr<Component>>& components) {
  std::vector<Handle<Component>> handles;
  handles.reserve(components.size());
  for (const auto& c : components) handles.emplace_back(c.get());
  return handles;
}

std::vector<Handle<Node>> Snapshot(const std::vector<std::unique_ptr<Node>>& nodes) {
  std::vector<Handle<Node>> handles;
  handles.reserve(nodes.size());
  for (const auto& n : nodes) handles.emplace_back(n.get());
  return handles;
}

// Nodes are made and destroyed on the main thread only.
std::size_t live_nodes = 0;

}  // namespace

std::size_t LiveNodes() { return live_nodes; }

Node::Node(std::string name) : name_(std::move(name)) { ++live_nodes; }
// Calls no hooks: OnDestroy comes from TearDown, so a node freed without it goes silently.
Node::~Node() {
  --live_nodes;
  // Children and components die with the node; their handles first.
  for (auto& c : components_) c->Invalidate();
}

Handle<Node> Component::NodeHandle() const { return Handle<Node>(node_); }

bool Component::IsActiveAndEnabled() const { return enabled_ && node_ && node_->ActiveInHierarchy(); }

// Only the node's activity is checked, so a disabled component on an active node may still start
// routines. On refusal the caller gets an empty id.
RoutineId Component::StartRoutine(Routine routine) {
  if (!node_ || !node_->ActiveInHierarchy()) {
    Log::Warning("Routine", "{} on '{}' cannot start a routine while inactive", TypeName(),
                 node_ ? node_->Name() : std::string("?"));
    return {};
  }
  return RoutineScheduler::Current().Start(std::move(routine), this);
}

namespace {
// Both parameters are taken by value because they live on in the coroutine's frame after the
// caller has returned.
Routine Delayed(double seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}
}  // namespace

// Bound by StartRoutine's rules: refused on an inactive node, and cancelled with the owner's other
// routines in Deaden.
RoutineId Component::CallAfter(double seconds, std::function<void()> call) {
  return StartRoutine(Delayed(seconds, std::move(call)));
}

void Component::LogHookFailure(const char* hook, const std::exception& error) const {
  Log::Error("Node", "{} of {} on '{}' failed: {}", hook, TypeName(),
             node_ ? node_->Name() : std::string("?"), error.what());
}

void Component::Enliven() {
  if (!node_ || !node_->ActiveInHierarchy()) return;
  Handle<Component> alive(this);
  if (!woken_) {
    // Set before the hook, so that a nested Enliven during Awake cannot run it twice. A disabled
    // component is woken as well; only OnEnable waits for the flag.
    woken_ = true;
    CallHook("Awake", [&] { Awake(); });
  }
  // Awake may have destroyed or deactivated it.
  if (alive && enabled_ && node_->ActiveInHierarchy() && !live_enabled_) {
    // Records that OnEnable is due its OnDisable; Deaden and SetEnabled clear it, which keeps the
    // two hooks paired.
    live_enabled_ = true;
    Runtime::Current().ComponentEnabled(*this);
    CallHook("OnEnable", [&] { OnEnable(); });
  }
}

void Component::Deaden() {
  // Comes before the early return because a component that is not enabled can own routines too.
  RoutineScheduler::Current().StopOwnedBy(this);
  if (!live_enabled_) return;
  live_enabled_ = false;
  Runtime::Current().ComponentDisabled(*this);
  CallHook("OnDisable", [&] { OnDisable(); });
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive node only the flag changes; Enliven reads it when the node becomes active.
  if (!node_ || !node_->ActiveInHierarchy()) return;
  if (enabled) {
    Enliven();
  } else if (live_enabled_) {
    // Unlike Deaden, this leaves the component's routines running.
    live_enabled_ = false;
    Runtime::Current().ComponentDisabled(*this);
    CallHook("OnDisable", [&] { OnDisable(); });
  }
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  // The owner must be set before Enliven, which does nothing without a node. On an inactive node
  // Awake waits for the first activation.
  ref.node_ = this;
  components_.push_back(std::move(component));
  ref.Enliven();
  return ref;
}

void Node::RemoveComponent(Component& component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](const auto& c) { return c.get() == &component; });
  if (it == components_.end()) return;
  component.Deaden();
  if (component.woken_) component.CallHook("OnDestroy", [&] { component.OnDestroy(); });
  // Stopped a second time, since OnDisable or OnDestroy may have started new routines while the
  // node is active.
  RoutineScheduler::Current().StopOwnedBy(&component);
  // Searched again because the hooks may have changed the vector, leaving the old iterator stale,
  // or already removed this component.
  it = std::find_if(components_.begin(), components_.end(),
                    [&](const auto& c) { return c.get() == &component; });
  if (it == components_.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  components_.erase(it);
  owned->Invalidate();
  // Buried rather than freed here, so a component that removes itself can still return through its
  // own methods.
  Runtime::Current().Bury(std::move(owned));
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // A node without a parent takes its parent state from whether its scene is live.
  bool parent_active = parent_ ? parent_->active_in_hierarchy_ : (scene_ && scene_->IsLive());
  UpdateActiveInHierarchy(parent_active);
}

void Node::UpdateActiveInHierarchy(bool parent_active) {
  bool now = parent_active && active_ && !tearing_down_;
  // An unchanged result ends the walk: the descendants depend on this flag alone, so theirs still
  // hold.
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  Handle<Node> self(this);
  if (now) {
    // The flag is read again for each component, as an Awake may switch the node off halfway.
    for (auto& handle : Snapshot(components_))
      if (handle && active_in_hierarchy_) handle->Enliven();
  } else {
    for (auto& handle : Snapshot(components_))
      if (handle) handle->Deaden();
  }
  if (!self) return;
  // Children that a hook moved elsewhere are skipped, and the current flag is passed down rather
  // than `now`, which a hook may have made out of date.
  for (auto& child : Snapshot(children_))
    if (child && child->parent_ == this) child->UpdateActiveInHierarchy(active_in_hierarchy_);
  MarkLayoutDirty();
}

Node& Node::Child(size_t index) const {
  if (index >= children_.size())
    throw std::out_of_range("'" + name_ + "' has no child " + std::to_string(index));
  return *children_[index];
}

// Takes one name per step: "Info/Price" finds Info, then Price under it. The first sibling with a
// matching name is followed with no going back, and an empty path gives nullptr.
Node* Node::Find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& child : at->children_)
      if (child->name_ == part && !child->tearing_down_) {
        next = child.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(at == this ? nullptr : at);
}

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct second child.
Node* Node::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->tearing_down_) continue;
    if (child->name_ == name) return child.get();
    if (Node* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  int from = SiblingIndex();
  // Out-of-range values go to the nearest end. The index is the final place: moving A to 2 in A B
  // C D gives B C A D.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == index) return;
  std::unique_ptr<Node> self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + index, std::move(self));
  MarkLayoutDirty();
}

void Node::SetAsLastSibling() {
  SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) - 1 : 0);
}
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

Node& Node::AddChild(std::string name) {
  auto child = std::make_unique<Node>(std::move(name));
  Node& ref = *child;
  ref.parent_ = this;
  // Scene and parent are in place before activity is worked out, so components added later to a
  // live node wake at once.
  ref.SetSceneRecursive(scene_);
  children_.push_back(std::move(child));
  ref.UpdateActiveInHierarchy(active_in_hierarchy_);
  MarkLayoutDirty();
  return ref;
}

// Needs a parent. Ownership passes to `out`, while parent_ is left for the caller to reset.
void Node::Detach(std::unique_ptr<Node>& out) {
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == this; });
  out = std::move(*it);
  siblings.erase(it);
}

void Node::SetParent(Node* parent, bool keep_world) {
  if (!parent && scene_) parent = &scene_->Root();
  if (!parent || parent == parent_) return;
  // Checked before anything changes, so the throw leaves the tree as it was.
  for (Node* up = parent; up; up = up->parent_)
    if (up == this) throw std::invalid_argument("a node cannot become its own descendant");
  // Taken before the move, as it depends on the old parents.
  Affine world = WorldMatrix();
  std::unique_ptr<Node> self;
  if (parent_) Detach(self);
  parent_ = parent;
  SetSceneRecursive(parent->scene_);
  parent->children_.push_back(std::move(self));
  if (keep_world) {
    // World scale 2 under a parent of scale 4 becomes local scale 0.5, read from the lengths of
    // the matrix columns.
    Affine local = parent->WorldMatrix().Inverse() * world;
    SetLocalPosition({local.tx, local.ty});
    Vec2 scale{std::sqrt(local.a * local.a + local.b * local.b),
               std::sqrt(local.c * local.c + local.d * local.d)};
    // A collapsed parent inverts to zeros; the node then keeps its own scale instead of being
    // stuck at 0.
    if (scale.x > 0 && scale.y > 0) SetScale(scale);
  }
  // Moving between two active parents changes no flag and so fires no hooks.
  UpdateActiveInHierarchy(parent->active_in_hierarchy_);
  MarkLayoutDirty();
}

void Node::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

std::vector<Node*> Node::SelfAndDescendants() {
  std::vector<Node*> out;
  std::vector<Node*> stack{this};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    out.push_back(n);
    // Pushed in reverse so that the first child is popped first, giving parents before children
    // and siblings in order.
    for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(it->get());
  }
  return out;
}

std::vector<Node*> Node::Descendants() {
  auto all = SelfAndDescendants();
  all.erase(all.begin());
  return all;
}

// --- transform ---

Vec2 Node::AnchorReference() const {
  // The pivot picks a point between the anchors: anchors 0 and 1 with pivot 0.5 give 0.5, the
  // middle of the parent's rectangle. Without both rectangles the reference is the parent's
  // origin.
  if (!rect_ || !parent_ || !parent_->rect_) return {};
  Rect parent_rect = parent_->LocalRect();
  Vec2 anchor = rect_->anchor_min + (rect_->anchor_max - rect_->anchor_min) * rect_->pivot;
  return parent_rect.Min() + Vec2{parent_rect.width, parent_rect.height} * anchor;
}

Vec2 Node::LocalPosition() const { return rect_ ? AnchorReference() + rect_->anchored_position : position_; }

void Node::SetLocalPosition(Vec2 position) {
  if (rect_)
    rect_->anchored_position = position - AnchorReference();
  else
    position_ = position;
  MarkLayoutDirty();
}

void Node::SetRotation(float degrees) {
  rotation_ = degrees;
  MarkLayoutDirty();
}

void Node::SetScale(Vec2 scale) {
  scale_ = scale;
  MarkLayoutDirty();
}

Affine Node::LocalMatrix() const { return Affine::Compose(LocalPosition(), rotation_, scale_); }

Affine Node::WorldMatrix() const {
  Affine m = LocalMatrix();
  // Each parent multiplies from the left, so the node's own transform is applied first. Nothing is
  // cached; the cost grows with depth.
  for (const Node* up = parent_; up; up = up->parent_) m = up->LocalMatrix() * m;
  return m;
}

Vec2 Node::WorldPosition() const {
  Affine m = WorldMatrix();
  return {m.tx, m.ty};
}

void Node::SetWorldPosition(Vec2 position) {
  // Under a collapsed parent the inverse is all zeros, so the local position becomes 0, 0.
  Vec2 local = parent_ ? parent_->WorldMatrix().Inverse().Apply(position) : position;
  SetLocalPosition(local);
}

Vec2 Node::WorldScale() const {
  Vec2 s = scale_;
  for (const Node* up = parent_; up; up = up->parent_) s = s * up->scale_;
  return s;
}

bool Node::IsCollapsed() const {
  for (const Node* n = this; n; n = n->parent_)
    if (n->scale_.x == 0 || n->scale_.y == 0) return true;
  return false;
}

RectLayout& Node::Layout() {
  if (!rect_) {
    Vec2 position = position_;
    rect_ = std::make_unique<RectLayout>();
    // Turns the plain position into an offset so the node stays put. rect_ must exist by now, or
    // AnchorReference would return zero.
    rect_->anchored_position = position - AnchorReference();
  }
  return *rect_;
}

void Node::SetAnchoredPosition(Vec2 position) {
  Layout().anchored_position = position;
  MarkLayoutDirty();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  // Layout() creates the rectangle if needed, which lets the next line use rect_ directly.
  Layout().anchor_min = min;
  rect_->anchor_max = max;
  MarkLayoutDirty();
}

void Node::SetPivot(Vec2 pivot) {
  Layout().pivot = pivot;
  MarkLayoutDirty();
}

void Node::SetSizeDelta(Vec2 delta) {
  Layout().size_delta = delta;
  MarkLayoutDirty();
}

Vec2 Node::Size() const {
  if (!rect_) return {};
  Vec2 span;
  // Resolved up through the parents: a parent 200 wide, anchors 0 to 1 and a delta of -20 give
  // 180. With equal anchors the size is the delta alone.
  if (parent_ && parent_->rect_) span = parent_->Size() * (rect_->anchor_max - rect_->anchor_min);
  return span + rect_->size_delta;
}

void Node::SetSize(Vec2 size) {
  // What the anchors span is kept and the delta makes up the rest: size 150 over a span of 200
  // stores -50.
  Vec2 span = Size() - Layout().size_delta;
  rect_->size_delta = size - span;
  MarkLayoutDirty();
}

Rect Node::LocalRect() const {
  Vec2 size = Size();
  Vec2 pivot = rect_ ? rect_->pivot : Vec2{0.5f, 0.5f};
  // The pivot is the origin: width 100 with pivot 0.25 runs from -25 to 75.
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Node::StretchToParent() {
  SetAnchors({0, 0}, {1, 1});
  rect_->size_delta = {};
  rect_->anchored_position = {};
  MarkLayoutDirty();
}

void Node::MarkLayoutDirty() {
  // Nodes can be built and changed with no Runtime, in which case there is nothing to mark.
  if (Runtime::Exists()) Runtime::Current().MarkLayoutDirty();
}

// --- life ---

void Node::KeepAcrossScenes() {
  // Climbs to the node just below the scene's root, so the whole branch is kept, not this node
  // alone.
  Node* top = this;
  while (top->parent_ && top->parent_->parent_) top = top->parent_;
  Scene& persistent = Runtime::Current().Persistent();
  if (top->scene_ == &persistent) return;
  top->SetParent(&persistent.Root(), true);
}

void Node::Destroy() {
  if (destroy_pending_ || tearing_down_) return;
  // Keeps a second call in the same frame from queueing the node twice.
  destroy_pending_ = true;
  Runtime::Current().QueueDestroy(*this);
}

void Node::TearDown() {
  // Disable top-down so that a parent's OnDisable still sees its children,
  // then destroy bottom-up.
  tearing_down_ = true;
  // With the flag set first, these hooks cannot reactivate the node, and a DestroyNow from within
  // them returns at once.
  for (auto& handle : Snapshot(components_))
    if (handle) handle->Deaden();
  active_in_hierarchy_ = false;
  for (auto& child : Snapshot(children_))
    if (child) child->TearDown();
  for (auto& handle : Snapshot(components_)) {
    if (!handle) continue;
    Component& c = *handle;
    if (c.woken_) c.CallHook("OnDestroy", [&] { c.OnDestroy(); });
    // Invalidated after OnDestroy, so handles to the component still work inside its hook.
    c.Invalidate();
  }
  Invalidate();
}

void Node::DestroyNow() {
  if (tearing_down_) return;
  // Checked before TearDown, so a refused call has run no hooks.
  if (scene_ && &scene_->Root() == this) throw std::logic_error("a scene's root is destroyed with its scene");
  TearDown();
  std::unique_ptr<Node> self;
  if (parent_) {
    Detach(self);
    parent_->MarkLayoutDirty();
    // Cleared only after Detach and the layout mark, which both need it. A node that had no parent
    // is torn down but stays with its owner.
    parent_ = nullptr;
  }
  // Freed after the frame, so a hook that destroyed its own node returns safely.
  if (self) Runtime::Current().Bury(std::move(self));
}

void Node::DestroyChildren() {
  // DestroyNow erases from children_, so the live vector cannot be looped over here.
  for (auto& child : Snapshot(children_))
    if (child) child->DestroyNow();
}

}  // namespace engine
