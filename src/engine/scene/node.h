#pragma once
// A node is an object of a scene: named, ordered among its siblings, with a
// transform, optional rectangle layout, tags, a layer and components. Nodes
// own their children and components. Outside code holds them by Handle<Node>.
//
// Positions are in the parent's space; y points up. A node with a rectangle
// (every node of a layout) is placed by its anchors inside the parent's
// rectangle, so its local position follows from `anchored_position`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Scene;

// Rectangle layout, as anchors in the parent's rectangle (0-1 each way), a
// pivot in the node's own rectangle (0-1) and an offset.
struct RectLayout {
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchored_position;  // pivot's offset from the anchor reference point
  Vec2 size_delta;         // size beyond what the anchors span
};

class Node final : public Object {
 public:
  explicit Node(std::string name = "Node");
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() override;

  // Identity
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // Where the node was declared ("scenes/Home.xml:12"), for error messages.
  const std::string& Origin() const { return origin_; }
  void SetOrigin(std::string origin) { origin_ = std::move(origin); }

  // Activity
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  // Tree
  Node* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  Node& Child(size_t index) const;  // throws std::out_of_range
  // A direct child by name, or a path of names: "Info/Price/icon_gold".
  Node* Find(std::string_view path) const;
  Node* FindDescendant(std::string_view name) const;  // depth first, inactive included
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Creates a child at the end.
  Node& AddChild(std::string name = "Node");
  // Moves this node under `parent` (nullptr: a root of its scene). With
  // `keep_world` the world position and scale stay as they were.
  void SetParent(Node* parent, bool keep_world = true);
  Scene* GetScene() const { return scene_; }
  // All descendants, inactive ones included, in hierarchy order.
  std::vector<Node*> Descendants();
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }

  // Transform
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  float Depth() const { return depth_; }  // the z of a layer's own ordering; drawing ignores it
  void SetDepth(float depth) { depth_ = depth; }
  float Rotation() const { return rotation_; }  // degrees, counter-clockwise
  void SetRotation(float degrees);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);
  Vec2 WorldScale() const;
  // True when this node or an ancestor is scaled to 0 on an axis: hidden
  // from drawing and input, yet alive.
  bool IsCollapsed() const;

  // Rectangle layout. A node without one has no size and sits at its local
  // position; asking for the layout gives it one.
  bool HasRect() const { return rect_ != nullptr; }
  RectLayout& Layout();
  const RectLayout* LayoutIfAny() const { return rect_.get(); }
  Vec2 AnchoredPosition() const { return rect_ ? rect_->anchored_position : LocalPosition(); }
  void SetAnchoredPosition(Vec2 position);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 delta);
  // Width and height of the rectangle, in local units.
  Vec2 Size() const;
  // Sets the size along one axis, keeping anchors (like a size delta change).
  void SetSize(Vec2 size);
  // The rectangle in local units, relative to the pivot.
  Rect LocalRect() const;
  // Anchors to the parent's corners with no margin.
  void StretchToParent();

  // Components
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
  }
  // On this node or the first below it, depth first. Inactive nodes count
  // only when asked.
  template <typename T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(include_inactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) {
    std::vector<T*> found;
    for (Node* n : SelfAndDescendants())
      if (include_inactive || n->active_in_hierarchy_)
        for (auto* t : n->GetComponents<T>()) found.push_back(t);
    return found;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (auto* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  void RemoveComponent(Component& component);  // destroys it now

  // Kept across scene loads (moved to the persistent scene).
  void KeepAcrossScenes();

  // Destruction. `Destroy` happens at the end of the frame; `DestroyNow`
  // before it returns, also from the node's own hook or click.
  void Destroy();
  void DestroyNow();
  void DestroyChildren();
  bool DestroyPending() const { return destroy_pending_; }

  // Marks the layout of this node's tree as needing a pass.
  void MarkLayoutDirty();

 private:
  friend class Scene;
  friend class Runtime;
  friend class LayoutLoader;
  friend class Component;
  Component& Attach(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy(bool parent_active);
  void SetSceneRecursive(Scene* scene);
  std::vector<Node*> SelfAndDescendants();
  Vec2 AnchorReference() const;
  void Detach(std::unique_ptr<Node>& out);
  void TearDown();

  std::string name_, tag_, origin_;
  int layer_ = 0;
  bool active_ = true;
  bool active_in_hierarchy_ = false;
  bool destroy_pending_ = false;
  bool tearing_down_ = false;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 position_;  // local position of a node without a rectangle
  float depth_ = 0;
  float rotation_ = 0;
  Vec2 scale_{1, 1};
  std::unique_ptr<RectLayout> rect_;
};

}  // namespace engine
