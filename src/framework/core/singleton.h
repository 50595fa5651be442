#pragma once
// A component base with one `Instance` of T: the latest T that woke (a later
// one replaces an earlier one; nothing is destroyed and nothing is kept
// across a scene load). Asked while none is live, Instance() takes a live T
// of the loaded scenes, or else makes one on a node "Singleton" of the
// current scene.
//
//   class Ticker : public framework::Singleton<Ticker> { ... };
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace framework {

template <typename T>
class Singleton : public engine::Component {
 public:
  static T& Instance() {
    if (T* live = instance_.Get()) return *live;
    engine::Runtime& runtime = engine::Runtime::Current();
    T* found = runtime.template FindFirst<T>();
    if (!found) {
      engine::Scene* scene = runtime.ActiveScene();
      engine::Scene& home = scene ? *scene : runtime.Persistent();
      found = &home.Root().AddChild("Singleton").template AddComponent<T>();
    }
    instance_ = found;
    return *found;
  }
  // The stored one, or nullptr; makes none.
  static T* Existing() { return instance_.Get(); }

 protected:
  void Awake() override { instance_ = static_cast<T*>(this); }

 private:
  static inline engine::Handle<T> instance_;
};

}  // namespace framework
