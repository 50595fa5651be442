#pragma once
// The one scene loader of the run: every change of scene goes through it,
// behind the loading screen it drives. Callers reach it through `instance`.
// It lives in the shell, which the first scene brings and which then
// outlives every scene.
//
// In a layout: <component type="LoadAssetBundle"/> on a node that holds the
// loading screen's SceneLoaderScript.
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "framework/ui/scene_loader_script.h"

namespace framework {

class LoadAssetBundle : public engine::Component {
 public:
  QC_COMPONENT(LoadAssetBundle)

  // The live loader, or nullptr. A second loader does not replace the first.
  static LoadAssetBundle* instance();

  // Replaces every loaded scene with `sceneName` behind the loading screen;
  // the bundle name, single mode, skip type and finish callback are ignored.
  void OpenSceneLoader(const std::string& bundleName, std::string sceneName, bool singleMode,
                       SceneLoaderScript::SceneSkipType skipType = SceneLoaderScript::SceneSkipType::None,
                       const std::function<void()>& OnFinishCallback = {},
                       engine::Routine OnLoadingSceneAction = {});
  void OpenLoading();
  void CloseLoading();

  SceneLoaderScript& sceneLoader() const { return *sceneLoader_; }
  void Bind(engine::Binder& binder) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Handle<SceneLoaderScript> sceneLoader_;
};

}  // namespace framework
