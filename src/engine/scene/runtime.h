#pragma once
// The runtime steps the game: one call to `Step` is one frame. It holds the
// loaded scenes and the persistent one, starts new components, runs the
// frame hooks and routines, and destroys what was marked for the end of the
// frame. Scene switches asked for during a frame happen after it, never inside
// the calling code. One runtime a process; `Runtime::Current()` finds it.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/handle.h"

namespace engine {

class Component;
class Node;
class Scene;

// A scene load under way (Runtime::LoadSceneAsync).
class SceneLoad {
 public:
  float Progress() const { return progress_; }  // 0 to 1
  bool IsDone() const { return done_; }
  bool Failed() const { return failed_; }
  // False holds the new scene back at 0.9 until it is set true again.
  bool AllowSceneActivation() const { return allow_activation_; }
  void SetAllowSceneActivation(bool allow) { allow_activation_ = allow; }

 private:
  friend class Runtime;
  float progress_ = 0;
  bool done_ = false, failed_ = false, allow_activation_ = true;
};

class Runtime {
 public:
  // Builds the scene of a name; the scene loader fills this in.
  using SceneFactory = std::function<std::unique_ptr<Scene>(const std::string& name)>;
  // Called at fixed points of a frame, for the platform layer (input, layout, drawing).
  using FrameHook = std::function<void()>;

  Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();
  static Runtime& Current();  // throws when there is none
  static bool Exists();

  void SetSceneFactory(SceneFactory factory) { factory_ = std::move(factory); }
  // Runs before Update (input), after LateUpdate (tweens, layout), and at the
  // very end (drawing), in the order added.
  void AddEarlyHook(FrameHook hook) { early_hooks_.push_back(std::move(hook)); }
  void AddLateHook(FrameHook hook) { late_hooks_.push_back(std::move(hook)); }
  void AddDrawHook(FrameHook hook) { draw_hooks_.push_back(std::move(hook)); }
  // Runs in every fixed step, after the FixedUpdate pass: the physics world
  // steps here, so entity hooks see the state of the last step and contacts
  // arrive before the next frame's Update.
  void AddFixedHook(FrameHook hook) { fixed_hooks_.push_back(std::move(hook)); }
  // Runs when every scene is replaced, after the old scenes are gone and
  // before the new one is built: what only the old ones used may go.
  void AddSceneChangeHook(FrameHook hook) { scene_change_hooks_.push_back(std::move(hook)); }

  // One frame of `real_seconds`.
  void Step(double real_seconds);
  // Seconds of game time between physics steps.
  static constexpr double kFixedStep = 1.0 / 50.0;
  // How far game time is past the last fixed step, as a fraction of a step
  // (0-1): drawing interpolates moving bodies by it.
  double FixedStepProgress() const { return fixed_time_ / kFixedStep; }

  // Scenes. `LoadScene` replaces every loaded scene after this frame;
  // `LoadSceneAdditive` adds one. Both take effect after the frame.
  void LoadScene(const std::string& name);
  void LoadSceneAdditive(const std::string& name);
  // Like LoadScene, with a load to watch (a loading bar, a routine that waits
  // for it): its progress stops at 0.9 while activation is held back, and is
  // 1 once the scene is in.
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
  void UnloadScene(const std::string& name);
  // Loads at once (start-up and tests); replaces the loaded scenes.
  Scene& LoadSceneNow(const std::string& name);
  // The scene that new nodes without a parent join.
  Scene* ActiveScene() const;
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
  Scene& Persistent() { return *persistent_; }
  bool SceneChangePending() const { return !pending_loads_.empty(); }

  // Live components of a type in every loaded scene, the persistent one included.
  template <typename T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (auto& c : live_)
      if (c->target)
        if (auto* t = dynamic_cast<T*>(static_cast<Object*>(c->target))) found.push_back(t);
    return found;
  }
  template <typename T>
  T* FindFirst() const {
    for (auto& c : live_)
      if (c->target)
        if (auto* t = dynamic_cast<T*>(static_cast<Object*>(c->target))) return t;
    return nullptr;
  }
  // A node by name among the roots and their descendants of every scene.
  Node* FindNode(std::string_view name) const;

  // Application state, from the platform.
  void Pause(bool paused);
  // Tells every live component that the application ends, once.
  void Quit();
  bool QuitRequested() const { return quit_requested_; }
  void RequestQuit() { quit_requested_ = true; }

  // Layout needs a pass; set by nodes and widgets.
  void MarkLayoutDirty() { layout_dirty_ = true; }
  bool TakeLayoutDirty() { return std::exchange(layout_dirty_, false); }

  // Bookkeeping called by nodes and components.
  void ComponentEnabled(Component& component);
  void ComponentDisabled(Component& component);
  void QueueDestroy(Node& node);
  void Bury(std::unique_ptr<Node> node);
  void Bury(std::unique_ptr<Component> component);
  void RunStarts();

 private:
  void ApplySceneChanges();
  void DestroyQueued();
  template <typename Call>
  void ForEachLive(Call call);

  SceneFactory factory_;
  std::vector<FrameHook> early_hooks_, late_hooks_, draw_hooks_, fixed_hooks_, scene_change_hooks_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  struct PendingLoad {
    std::string name;
    enum class Kind { Single, Additive, Unload } kind;
    std::shared_ptr<SceneLoad> watch;  // for LoadSceneAsync
  };
  std::vector<PendingLoad> pending_loads_;
  std::vector<std::shared_ptr<Anchor>> live_;  // enabled components in enable order
  std::vector<std::shared_ptr<Anchor>> start_queue_;
  std::vector<Handle<Node>> destroy_queue_;
  std::vector<std::unique_ptr<Node>> buried_nodes_;
  std::vector<std::unique_ptr<Component>> buried_components_;
  double fixed_time_ = 0;
  bool layout_dirty_ = true;
  bool quit_requested_ = false;
  bool quit_told_ = false;  // OnApplicationQuit has run
  bool live_dirty_ = false;
};

}  // namespace engine
