#pragma once
// A component base with one `Instance` of T kept across scene loads: the
// first T to wake keeps the slot and its node survives scene loads; a later
// T that wakes while it lives destroys its own node. Asked while none is
// live, Instance() takes a live T of the loaded scenes, or else makes one on
// a node "PersistentSingleton" kept across scenes.
//
//   class Catalogue : public framework::PersistentSingleton<Catalogue> { ... };
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace framework {

template <typename T>
class PersistentSingleton : public engine::Component {
 public:
  static T& Instance() {
    if (T* live = instance_.Get()) return *live;
    engine::Runtime& runtime = engine::Runtime::Current();
    T* found = runtime.template FindFirst<T>();
    if (!found)
      found = &runtime.Persistent().Root().AddChild("PersistentSingleton").template AddComponent<T>();
    instance_ = found;
    return *found;
  }
  // The stored one, or nullptr; makes none.
  static T* Existing() { return instance_.Get(); }

 protected:
  void Awake() override {
    if (!instance_) {
      instance_ = static_cast<T*>(this);
      GetNode().KeepAcrossScenes();
    } else if (instance_.Get() != this) {
      GetNode().Destroy();
    }
  }

 private:
  static inline engine::Handle<T> instance_;
};

}  // namespace framework
