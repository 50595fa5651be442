#include "framework/ui/load_asset_bundle.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/game_host.h"

namespace framework {
namespace {

engine::Handle<LoadAssetBundle>& Live() {
  static engine::Handle<LoadAssetBundle> live;
  return live;
}

}  // namespace

LoadAssetBundle* LoadAssetBundle::instance() { return Live().Get(); }

void LoadAssetBundle::Bind(engine::Binder& binder) { binder.Bind("LoadingScreen", sceneLoader_); }

// A scene load and a match go on while the player looks elsewhere, and a
// long load must not let the screen go dark.
void LoadAssetBundle::Awake() {
  if (!Live()) Live() = this;
  engine::GameHost::SetRunInBackground(true);
  engine::GameHost::SetNeverSleep(true);
}

// Moving the node out of its scene waits for Start: Awake runs while the
// scene is still being brought to life.
void LoadAssetBundle::Start() {
  if (instance() == this) GetNode().KeepAcrossScenes();
}

void LoadAssetBundle::OpenSceneLoader(const std::string& bundleName, std::string sceneName,
                                      bool /*singleMode*/, SceneLoaderScript::SceneSkipType skipType,
                                      const std::function<void()>& OnFinishCallback,
                                      engine::Routine OnLoadingSceneAction) {
  sceneLoader_->OpenSceneLoader(bundleName, std::move(sceneName), skipType, OnFinishCallback,
                                std::move(OnLoadingSceneAction));
}

void LoadAssetBundle::OpenLoading() { sceneLoader_->OpenLoading(); }

void LoadAssetBundle::CloseLoading() { sceneLoader_->CloseLoading(); }

}  // namespace framework
