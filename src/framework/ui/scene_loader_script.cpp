/*
 * Drives two separate covers: one for scene changes, one for loads that callers time themselves.
 * OpenSceneLoader starts a routine that shows the scene view, runs the caller's action, loads the
 * scene while moving the bar, then hides the view. OpenLoading puts up the overlay at once, and
 * CloseLoading starts a routine that fades it. Tips and backgrounds are picked at random through
 * one helper.
 */
#include "framework/ui/scene_loader_script.h"

#include <fmt/format.h>

#include <array>

#include "engine/anim/tween.h"
#include "engine/anim/tweens.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/services/random_source.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/core/string_const.h"

namespace framework {
namespace {

constexpr std::array<std::string_view, 5> kTipTerms = {StringConst::LOADING_TIP_0, StringConst::LOADING_TIP_1,
                                                       StringConst::LOADING_TIP_2, StringConst::LOADING_TIP_3,
                                                       StringConst::LOADING_TIP_4};
constexpr std::string_view kStageScene = "AnnexPlay";
constexpr float kReady = 0.9f;  // a load held back stops here
constexpr double kCloseDelay = 0.3, kFadeSeconds = 0.5;

}  // namespace

const std::vector<std::string>& SceneLoaderScript::listTips() {
  static const std::vector<std::string> tips = {
      "All pets have the ability to help their owners heal continuously when fighting",
      "Souls received when the makeup is redundant",
      "Upgrade and equip the jade suit for champions, do not forget to check it often",
      "Shattering the casks may cause an item to increase its capacity, but a large explosion may occur",
      "The daily supplement has a nice reward, every day don't forget to join",
      "Instead of pressing Jump, you can swipe up on the joystick to perform the jump",
  };
  return tips;
}

void SceneLoaderScript::Bind(engine::Binder& binder) {
  binder.Bind("SceneLoad", sceneLoadView_).Bind("Overlay", overlay_).Bind("loadingObj", loadingObj, true);
  // "Overlay" is bound twice: as a node to switch on and off, and as a CanvasGroup to fade. The
  // parts bound with true are tested before use; the others are used directly.
  binder.Bind("Overlay", cvBackground).Bind("background", _imgBgLoading).Bind("tip", txtTip);
  binder.Bind("overlayTip", _txtTipLoadGame)
      .Bind("percent", txtPercent, true)
      .Bind("progress", sliderLoading);
  binder.Field("backgrounds", backgrounds_);
  // Cleared first, so that binding again does not list the pictures twice.
  listBackgrounds.clear();
  for (size_t start = 0; start < backgrounds_.size();) {
    // The min turns "no bar found" into the end of the string. For "art/a|art/b" the bar is at 5,
    // the next start is 6, the end is 11, and start 12 ends the loop.
    size_t bar = std::min(backgrounds_.find('|', start), backgrounds_.size());
    std::string picture = backgrounds_.substr(start, bar - start);
    if (!engine::SpriteCache::Exists(picture)) binder.Fail("background '" + picture + "' does not exist");
    listBackgrounds.push_back(picture);
    start = bar + 1;
  }
}

// The count must be above 0: the background list is tested for that before the call, and the tip
// lists are never empty.
size_t SceneLoaderScript::PickBelow(size_t count) {
  return static_cast<size_t>(engine::RandomSource::Game().Index(static_cast<int>(count)));
}

void SceneLoaderScript::OpenSceneLoader(const std::string& /*bundleName*/, std::string sceneName,
                                        SceneSkipType /*skipType*/,
                                        const std::function<void()>& /*OnFinishCallback*/,
                                        engine::Routine OnLoadingSceneAction) {
  if (loadingObj) loadingObj->SetActive(sceneName != kStageScene);
  // LoadScene takes both by value, so they stay alive in the routine after this call returns.
  StartRoutine(LoadScene(std::move(sceneName), std::move(OnLoadingSceneAction)));
}

void SceneLoaderScript::ShowProgress(float progress) {
  // The added 0.1 makes a load held at 0.9 show as 100%; a progress of 0 shows as 10%.
  float shown = progress + 0.1f;
  sliderLoading->SetValueWithoutNotify(shown);
  if (txtPercent) txtPercent->SetText(fmt::format("{}%", static_cast<int>(shown * 100)));
}

engine::Routine SceneLoaderScript::LoadScene(std::string sceneName, engine::Routine action) {
  // The "@" marks a term to translate, unlike the overlay's tips, which are set as plain text.
  txtTip->SetText(fmt::format("@{}", kTipTerms[PickBelow(kTipTerms.size())]));
  sceneLoadView_->SetActive(true);
  overlay_->SetActive(false);
  if (!listBackgrounds.empty()) _imgBgLoading->SetSprite(listBackgrounds[PickBelow(listBackgrounds.size())]);
  ShowProgress(0);
  // The caller's action runs behind the cover and must finish before the scene load begins.
  if (!action.Empty()) co_await action;
  // The new scene is held until it is ready (0.9) and let in from the next
  // frame, so that the bar shows it full before the switch.
  std::shared_ptr<engine::SceneLoad> load = engine::Runtime::Current().LoadSceneAsync(sceneName);
  load->SetAllowSceneActivation(false);
  while (!load->IsDone()) {
    ShowProgress(load->Progress());
    if (load->Progress() >= kReady) load->SetAllowSceneActivation(true);
    co_await engine::NextFrame();
  }
  // A scene that failed to load has been reported by the runtime; the
  // screen must not stay covered for it.
  sceneLoadView_->SetActive(false);
}

void SceneLoaderScript::OpenLoading() {
  overlay_->SetActive(true);
  // A fade still running from an earlier close would go on lowering the alpha set next.
  engine::Tweens::Kill(*cvBackground);
  cvBackground->SetAlpha(1);
  const auto& tips = listTips();
  _txtTipLoadGame->SetText(tips[PickBelow(tips.size())]);
}

void SceneLoaderScript::CloseLoading() { StartRoutine(FadeOut()); }

engine::Routine SceneLoaderScript::FadeOut() {
  co_await engine::Seconds(kCloseDelay);
  sceneLoadView_->SetActive(false);
  engine::Tween::Fade(*cvBackground, 0, static_cast<float>(kFadeSeconds));
  // The tween runs by itself, so this waits out the same time; hiding the overlay sooner would cut
  // the fade short.
  co_await engine::Seconds(kFadeSeconds);
  overlay_->SetActive(false);
}

}  // namespace framework
