#pragma once
// The loading screen. Its scene-load view ("SceneLoad": a background picture,
// a translated tip, a progress bar and a percentage) covers a scene change
// from its start until the new scene is up; its plain overlay ("Overlay": an
// English tip over a CanvasGroup) covers loads that callers drive themselves,
// from OpenLoading until CloseLoading has faded it out, also from the next
// scene. It lives in the shell, which outlives every scene.
//
// In a layout: <component type="SceneLoaderScript" backgrounds="art/a|art/b"/>
// with the parts named below.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace framework {

class SceneLoaderScript : public engine::Component {
 public:
  QC_COMPONENT(SceneLoaderScript)
  // Accepted by OpenSceneLoader and without effect.
  enum class SceneSkipType : int32_t { None = 0, Button = 1, InstantComplete = 2, AnyKey = 3 };

  // Covers the screen and replaces every loaded scene with `sceneName`,
  // after running `OnLoadingSceneAction` (may be empty) to its end. The
  // bundle name, skip type and finish callback are accepted and ignored.
  void OpenSceneLoader(const std::string& bundleName, std::string sceneName,
                       SceneSkipType skipType = SceneSkipType::None,
                       const std::function<void()>& OnFinishCallback = {},
                       engine::Routine OnLoadingSceneAction = {});
  void OpenLoading();
  // Fades the overlay out: 0.3 s, then 0.5 s of fading; hidden 0.8 s after the call.
  void CloseLoading();

  // The six tips of the plain overlay, in English only.
  static const std::vector<std::string>& listTips();

  void Bind(engine::Binder& binder) override;

 private:
  engine::Routine LoadScene(std::string sceneName, engine::Routine action);
  engine::Routine FadeOut();
  // Drawn from the game's seeded randomness.
  static size_t PickBelow(size_t count);
  void ShowProgress(float progress);

  engine::Handle<engine::Node> sceneLoadView_, overlay_, loadingObj;
  engine::Handle<engine::CanvasGroup> cvBackground;
  engine::Handle<engine::Image> _imgBgLoading;
  engine::Handle<engine::Label> txtTip, _txtTipLoadGame, txtPercent;
  engine::Handle<engine::Slider> sliderLoading;
  std::vector<std::string> listBackgrounds;  // picture paths
  std::string backgrounds_;                  // the layout's "a|b|c"
};

}  // namespace framework
