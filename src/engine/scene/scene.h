#pragma once
// A scene is a named tree of nodes loaded together and unloaded together. Its
// root node is a plain container: the scene's top-level nodes are its children.
#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return name_; }
  Node& Root() { return *root_; }
  // The scene's top-level node of that name, or nullptr.
  Node* Find(std::string_view name) const { return root_->Find(name); }
  // Brings the tree to life: wakes and enables every active node, in order.
  void Activate();
  // Destroys every node now.
  void Unload();
  bool IsLive() const { return live_; }

 private:
  std::string name_;
  std::unique_ptr<Node> root_;
  bool live_ = false;
};

}  // namespace engine
