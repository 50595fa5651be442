#pragma once
// The base of every match entity: a plain object that wraps one scene
// object and hears the engine only through the entity world (EntitiesMgr),
// which ticks it, and through relay components (CollisionListener). Heroes,
// bullets, flags, pets, the camera follower and enemies all derive from it.
//
// Make one with MakeEntity<T>(...), which runs the creation and start hooks
// once the whole object is built. Destroy runs the destruction hook once and
// lets go of the scene object; a destroyed entity is never reused (a pooled
// object gets a fresh entity the next time it is taken).
#include <memory>
#include <utility>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace Ravok::Controller {

class BaseCtrl {
 public:
  explicit BaseCtrl(engine::Node& object) : scene_object_(&object) {}
  BaseCtrl(const BaseCtrl&) = delete;
  BaseCtrl& operator=(const BaseCtrl&) = delete;
  virtual ~BaseCtrl() = default;

  // The hooks, in the order the entity world calls them.
  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnDestroyed() {}

  // Runs the destruction hook (once), then forgets the scene object.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

  // The wrapped object, which is also its transform; throws once it is gone
  // or the entity was destroyed.
  engine::Node& SceneObject() const { return *scene_object_; }
  engine::Node& Transform() const { return *scene_object_; }
  // False once the object is gone (its scene unloaded) or the entity destroyed.
  bool HasSceneObject() const { return static_cast<bool>(scene_object_); }

 private:
  engine::Handle<engine::Node> scene_object_;
  bool destroyed_ = false;
};

// Builds the entity, then runs its creation and start hooks on the finished
// object (a constructor cannot reach the derived class's overrides).
template <typename T, typename... Args>
std::shared_ptr<T> MakeEntity(Args&&... args) {
  auto entity = std::make_shared<T>(std::forward<Args>(args)...);
  entity->OnCreate();
  entity->OnStart();
  return entity;
}

}  // namespace Ravok::Controller
